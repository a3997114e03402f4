#pragma once
#include <string>
#include <vector>

namespace brackwell::cli {

// The command line in UTF-8 on every system. Windows hands a program's main
// its arguments in the ANSI code page, where a letter beyond it is lost; its
// wide command line holds them all.
class Arguments {
public:
    Arguments(int argc, char** argv);
    int count() const { return static_cast<int>(pointers_.size()) - 1; }
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;  // into texts_, ended by a null pointer as main's are
};

} // namespace brackwell::cli
