# Writes a C++ source that holds the text of every logo picture file of
# LOGO_DIR, so the program carries its built-in pictures without data files.
# Usage: cmake -DLOGO_DIR=<folder> -DOUTPUT=<file.cpp> -P EmbedLogos.cmake
file(GLOB files ${LOGO_DIR}/*.txt)
list(SORT files)
set(entries "")
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  file(READ ${f} text)
  string(APPEND entries "    {\"${name}\", R\"LOGO(${text})LOGO\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from resources/logos by EmbedLogos.cmake; do not edit.
#include <string_view>
#include <utility>

namespace brackwell {

std::string_view embeddedLogoFile(std::string_view name)
{
    static constexpr std::pair<std::string_view, std::string_view> files[] = {
${entries}    };
    for (const auto& [fileName, text] : files)
        if (fileName == name)
            return text;
    return {};
}

} // namespace brackwell
")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)
file(REMOVE ${OUTPUT}.tmp)
