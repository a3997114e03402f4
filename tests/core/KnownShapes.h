#pragma once
#include <string>
#include <vector>

// The shapes of scripts that crashed, hung or exhausted the check or the
// simulator. At scale 1 they keep a fuzz round quick; the memory benchmark
// reads them at a scale that makes the long ones megabytes. Nesting and
// the fixed shapes keep their size at every scale, since a deeper nesting
// is refused at its limit.
namespace knownshapes {

inline std::string repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

inline std::string numbered(int times, const std::string& before, const std::string& after)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += before + std::to_string(i) + after;
    return out;
}

inline std::vector<std::string> knownShapes(int scale = 1)
{
    const int n = 2000 * scale, m = 3000 * scale;
    return {
        "int v;\nmain { v = 1" + repeated(" + 1", m) + "; }\n",
        "int a;\nmain { a = " + repeated("a = ", m) + "1; }\n",
        "int a;\nmain { a = " + repeated("a ? ", 300) + "1" + repeated(" : 2", 300) + "; }\n",
        "int a;\nmain { a = a" + repeated(" + a", m) + "; }\n",
        "int a = 1;\nmain { a = a" + repeated(" && a", n) + repeated(" / a", n) + "; }\n",
        "int a;\nmain { for (a = 0" + repeated(", a++", n) + "; a < 3; a++) { } }\n",
        "define D0 = 1;\n" + numbered(n, "define D", " = D0 + 1;\n") + "main { }\n",
        "function f0() { return 0; }\n" + numbered(n, "function g", "() { return f0(); }\n") + "main { g7(); }\n",
        "int a;\nmain { if (a) a = 1;" + repeated(" else if (a == 2) a = 3;", n) + " }\n",
        "function f(" + numbered(n, "p", ", ") + "q) { return q; }\nmain { }\n",
        "main {\n  while (1) line_oled(-4096, -4096, 4096, 4096, 128, 1);\n}\n",
        "main {\n  block(PS4_R2, 2147483647);\n  vm_tctrl(-2147483647 - 1);\n  set_val(POLAR_RY, -2147483647 - 1);\n}\n",
        "int t[65536];\nmain { t[65535] = 1; t[t[65535] * 100000] = 2; }\n",
        std::string(static_cast<size_t>(4096) * static_cast<size_t>(scale), '\0'),
        "combo c { wait(-2147483647 - 1); wait(2147483647); call(c); }\nmain { combo_run(c); }\n",
        "int a;\nmain { a = " + repeated("(", 300) + "1" + repeated(")", 300) + "; }\n",
        "const string T[] = {" + repeated("\"x\", ", n / 2) + "\"\"};\nmain { print(0, 0, 0, 1, T[999]); print(0, 0, 0, 1, -5); }\n",
    };
}

} // namespace knownshapes
