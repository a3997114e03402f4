# Writes a C++ source that holds every logo picture file of LOGO_DIR, so the
# program carries its built-in pictures without data files. A picture file is
# its size line ("W,H,") and then its words as "0xHHHH", sixteen to a line,
# each followed by a comma but the last; the source keeps the size line and the
# words as two bytes each, and the program writes the lines out again in that
# form. A file in any other form stops the build.
# Usage: cmake -DLOGO_DIR=<folder> -DOUTPUT=<file.cpp> -P EmbedLogos.cmake
set(hex "[0-9A-F]")
file(GLOB files ${LOGO_DIR}/*.txt)
list(SORT files)
set(entries "")
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  file(READ ${f} text)
  if(NOT text MATCHES "^([0-9]+,[0-9]+,)\n(.*)$")
    message(FATAL_ERROR "${f}: the first line is not the picture's size (\"W,H,\")")
  endif()
  set(size ${CMAKE_MATCH_1})
  set(body "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "0x${hex}${hex}${hex}${hex}" words "${body}")
  # The words written back in the one form the program writes, to compare.
  set(again "")
  set(bytes "")
  set(count 0)
  list(LENGTH words total)
  foreach(word ${words})
    math(EXPR count "${count} + 1")
    string(APPEND again ${word})
    if(count LESS total)
      string(APPEND again ",")
    endif()
    math(EXPR column "${count} % 16")
    if(column EQUAL 0 OR count EQUAL total)
      string(APPEND again "\n")
    endif()
    string(SUBSTRING ${word} 2 2 high)
    string(SUBSTRING ${word} 4 2 low)
    string(APPEND bytes "\\x${high}\\x${low}")
  endforeach()
  if(NOT again STREQUAL body)
    message(FATAL_ERROR "${f}: the picture's words are not sixteen \"0xHHHH\" to a line")
  endif()
  string(APPEND entries "    {\"${name}\", \"${size}\", \"${bytes}\"sv},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from resources/logos by EmbedLogos.cmake; do not edit.
#include \"description/LogoFiles.h\"

namespace brackwell {

using namespace std::string_view_literals;

const LogoFile* embeddedLogoFile(std::string_view name)
{
    static constexpr LogoFile files[] = {
${entries}    };
    for (const LogoFile& file : files)
        if (file.name == name)
            return &file;
    return nullptr;
}

} // namespace brackwell
")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)
file(REMOVE ${OUTPUT}.tmp)
