#pragma once
#include "sim/DeviceNames.h"
#include "sim/Program.h"
#include "check/NameTable.h"
#include "check/Syntax.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compiler's working parts, shared by its source files.
namespace brackwell::sim::codegen {

// What a name of a value stands for.
struct DataSymbol {
    enum Kind {
        Define,     // a number fixed at compile time
        Variable,   // places in memory
        Number,     // const int x = 3: a number as well
        Table,      // const int8 t[] = {...}: read-only entries
        Text,       // const string s = "...": its handle is its first place
        TextTable,  // const string t[] = {...}: entries are handles of texts
    };
    Kind kind = Variable;
    int32_t value = 0;  // Define, Number
    int place = -1;     // memory place or table place; -1 until placed
    int size = 1;       // what sizeof gives
    int columns = 1;    // the row width of a two-dimensional table or array

    // Where a global's declaration stands, for evaluating it on demand.
    const syntax::Define* define = nullptr;
    const syntax::Declaration* declaration = nullptr;
    const syntax::Declarator* declarator = nullptr;
    bool resolving = false;
    bool resolved = false;
};

// What a declared name is: a variable, or one of the read-only kinds.
DataSymbol::Kind declaredKind(const syntax::Declaration& d, const syntax::Declarator& name);

// A break or continue target of the loop or switch being compiled.
struct JumpList {
    std::vector<int> jumps;  // instructions whose target is still open
    int back = -1;           // a known target behind, for continue
};

class Codegen {
public:
    Codegen(const syntax::Script& script, Program& program) : script_(script), program_(program) {}

    // Registers every name of the script, lays the globals out and compiles
    // every routine.
    void run();

private:
    // ---- names and constants (CodegenNames.cpp)
    void registerNames();
    void placeGlobals();
    DataSymbol& resolve(DataSymbol& symbol);
    void resolveOne(DataSymbol& symbol);
    std::vector<DataSymbol*> dependencies(const DataSymbol& symbol);
    void namesIn(const syntax::Expr& e, std::vector<DataSymbol*>& out);
    int claimMemory(int64_t size, const syntax::Node& at);
    int claimTable(size_t size, const syntax::Node& at);
    void resolveDeclared(DataSymbol& symbol);
    void fillVariable(DataSymbol& symbol, const syntax::Declarator& d);
    void fillTable(DataSymbol& symbol, const syntax::Declaration& decl, const syntax::Declarator& d);
    int addText(std::string_view quoted, const syntax::Node& at);
    std::string_view unquoted(std::string_view token);
    void sizeFromDimensions(DataSymbol& symbol, const syntax::Declarator& d, size_t listed, size_t widest);
    std::vector<int32_t> startValues(const syntax::Declarator& d, const DataSymbol& symbol);
    DataSymbol* findData(std::string_view name);
    DataSymbol* findData(std::string_view name, uint64_t hash);
    // What a name stands for when it is known before the script runs.
    std::optional<int32_t> nameValue(std::string_view name);
    static std::optional<int32_t> knownValue(const DataSymbol& symbol);
    std::optional<int32_t> undeclaredValue(std::string_view name, uint64_t hash);
    std::optional<DeviceCall> deviceFunction(std::string_view name);
    std::optional<int32_t> constant(const syntax::Expr& e);
    std::optional<int32_t> constantChain(const syntax::Expr& e);
    // `what` must be known before the script runs; `name`, if any, is
    // the name whose value it is.
    int32_t requireConstant(const syntax::Expr& e, std::string_view what, std::string_view name = {});
    std::optional<int32_t> sizeOf(const syntax::Expr& e);
    std::optional<int32_t> constantElement(const syntax::Expr& e);
    static Op binaryOp(uint8_t symbol);
    static Op unaryOperator(uint8_t symbol);
    [[noreturn]] static void reject(const syntax::Node& at, std::string message);

    // ---- expressions (CodegenExpressions.cpp)
    void value(const syntax::Expr& e);
    void computed(const syntax::Expr& e);
    void effect(const syntax::Expr& e);
    void name(const syntax::Expr& e);
    void index(const syntax::Expr& e);
    void chain(const syntax::Expr& e);
    void call(const syntax::Expr& e, bool keep);
    void comboCall(const syntax::Expr& e, Op op);
    void assign(const syntax::Expr& e, bool keep);
    void increment(const syntax::Expr& e, bool keep);
    void logical(const syntax::Expr& e);
    void choice(const syntax::Expr& e);

    // A place in memory that an assignment writes: fixed, or a base plus
    // an offset already pushed on the stack.
    struct Target {
        int place;
        bool offsetPushed;
    };
    Target target(const syntax::Expr& e);
    Target element(const syntax::Expr& e, const DataSymbol& symbol);
    // Pushes the offset of an indexed element, or gives it when it is fixed.
    std::optional<int32_t> offset(const syntax::Expr& e, const DataSymbol& symbol);
    const syntax::Expr& indexRoot(const syntax::Expr& e, std::vector<const syntax::Expr*>& indexes);

    // ---- conditions (CodegenConditions.cpp): the places of the jumps
    // taken when the condition's truth is the wanted one are added to the list
    void jumpWhen(const syntax::Expr& e, bool wanted, std::vector<int>& targets);
    void jumpUnless(const syntax::Expr& e, std::vector<int>& whenFalse) { jumpWhen(e, false, whenFalse); }
    const DataSymbol* plainVariable(const syntax::Expr& e);

    // ---- statements and routines (CodegenStatements.cpp)
    void routine(const syntax::Routine& r);
    void statement(const syntax::Stmt& s);
    void block(const syntax::List<syntax::StmtPtr>& body);
    void ifStatement(const syntax::Stmt& s);
    void whileStatement(const syntax::Stmt& s);
    void doStatement(const syntax::Stmt& s);
    void forStatement(const syntax::Stmt& s);
    void loopBody(const syntax::Stmt& body, JumpList& out, JumpList& again);
    void jumpOut(const syntax::Stmt& s, std::vector<JumpList*>& targets, std::string_view word);
    void local(const syntax::Declaration& d);
    bool comboStatement(const syntax::Expr& e);
    int newLocal(int size, const syntax::Node& at);

    // ---- emitting
    int emit(Op op, int32_t a = 0, int32_t b = 0);
    int here() const { return static_cast<int>(program_.code.size()); }
    void patch(int at, int target) { program_.code[static_cast<size_t>(at)].a = target; }
    void patchAll(JumpList& list, int target);
    void setLine(const syntax::Node& n) { line_ = n.line; }

    const syntax::Script& script_;
    Program& program_;

    // Filled before the first routine is compiled: what they hold stays
    // where it is while the routines are.
    check::NameTable<DataSymbol> globals_;
    check::NameTable<int> functions_;
    check::NameTable<int> combos_;
    check::NameTable<int> texts_;  // literal texts already in the table, by their text
    std::vector<std::unique_ptr<std::string>> unquotedTexts_;  // the texts that doubled a quote
    std::vector<check::NameTable<DataSymbol>> scopes_;
    // What a name that declares no data stands for: a constant of the
    // device's, or nothing (a function, a combo, a name the adapter lacks).
    check::NameTable<std::optional<int32_t>> undeclared_;
    check::NameTable<std::optional<DeviceCall>> deviceCalls_;  // by name, looked up once

    // The routine being compiled.
    const syntax::Routine* routine_ = nullptr;
    std::vector<JumpList*> breaks_;
    std::vector<JumpList*> continues_;
    int line_ = 0;
    int depth_ = 0;
    int maxDepth_ = 0;
};

} // namespace brackwell::sim::codegen
