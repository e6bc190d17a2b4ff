STATION Willow Creek at Millbrook (made up)
I willow-creek.dat
BEGYEAR 1890
ENDYEAR 2020

# Before the gauge was built, only floods above 9000 were written down.
THRESHOLD 1890 1980 9000 1e20
THRESHOLD 1981 2020 0 1e20

# The regional skew, weighted against the station's own.
SKEWOPT WEIGHTED
GENSKEW -0.1
SKEWMSE 0.12

CSV YES
