// Compiles the window tests' shared precompiled headers (see CMakeLists.txt).
