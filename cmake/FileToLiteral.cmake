# Writes the bytes of the file FROM into the file TO as a C++ string view literal.
file(READ ${FROM} bytes HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
file(WRITE ${TO} "\"${bytes}\"sv\n")
