# Writes a file's bytes as a C++ array: cmake -DINPUT=FILE -DOUTPUT=CPP -DSYMBOL=NAME -DHEADER=H -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated at build time from ${name}.\n#include \"${HEADER}\"\n\nnamespace app {\n\n"
     "const unsigned char ${SYMBOL}[] = {${bytes}};\nconst std::size_t ${SYMBOL}Size = sizeof(${SYMBOL});\n\n}  // namespace app\n")
