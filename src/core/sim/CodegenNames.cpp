#include "sim/Codegen.h"

#include "sim/Arithmetic.h"
#include "sim/SimErrors.h"

#include <algorithm>

namespace brackwell::sim::codegen {

namespace {

using syntax::Expr;

// More places than this in one array is a script fault, not a table the
// adapter's memory could hold; more than kMemoryPlaces in all (variables,
// parameters and locals together; and again tables and texts together)
// would take the simulator's own memory instead.
constexpr int64_t kLargestArray = 65536;
constexpr int64_t kMemoryPlaces = int64_t{1} << 20;

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// The text of a string token: the quotes taken off, a doubled quote read as
// one; there are no other escapes.
std::string unquote(std::string_view token)
{
    std::string text;
    const std::string_view inner = token.substr(1, token.size() >= 2 ? token.size() - 2 : 0);
    for (size_t i = 0; i < inner.size(); ++i) {
        text += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"')
            ++i;
    }
    return text;
}

// A table entry as its declared type holds it.
int32_t narrowed(uint8_t type, int32_t v)
{
    switch (type) {
    case check::Sym("int8").id: return static_cast<int8_t>(v);
    case check::Sym("uint8").id: return static_cast<uint8_t>(v);
    case check::Sym("int16").id: return static_cast<int16_t>(v);
    case check::Sym("uint16").id: return static_cast<uint16_t>(v);
    default: return v;
    }
}

Op unaryOp(uint8_t symbol)
{
    if (symbol == check::Sym("-").id)
        return Op::Neg;
    if (symbol == check::Sym("!").id)
        return Op::Not;
    return Op::BitNot;
}

} // namespace

DataSymbol::Kind declaredKind(const syntax::Declaration& d, const syntax::Declarator& name)
{
    if (!d.constant)
        return DataSymbol::Variable;
    if (d.type == check::Sym("string").id)
        return name.dimensions.empty() ? DataSymbol::Text : DataSymbol::TextTable;
    return name.dimensions.empty() ? DataSymbol::Number : DataSymbol::Table;
}

void Codegen::reject(const syntax::Node& at, std::string message)
{
    throw rejectedAt(at.line, at.column, std::move(message));
}

void Codegen::registerNames()
{
    size_t data = script_.defines.size();
    for (const syntax::Declaration& decl : script_.declarations)
        data += decl.names.size();
    globals_.reserve(data);
    for (const syntax::Define& d : script_.defines) {
        DataSymbol& s = globals_[d.name];
        s.kind = DataSymbol::Define;
        s.define = &d;
    }
    for (const syntax::Declaration& decl : script_.declarations) {
        for (const syntax::Declarator& name : decl.names) {
            DataSymbol& s = globals_[name.name];
            s.kind = declaredKind(decl, name);
            s.declaration = &decl;
            s.declarator = &name;
        }
    }
    for (const syntax::Routine& r : script_.routines) {
        Routine compiled{std::string(r.name), 0, 0, static_cast<int>(r.parameters.size()), 0, r.line};
        if (r.kind == syntax::Routine::Function) {
            functions_[r.name] = static_cast<int>(program_.functions.size());
            program_.functions.push_back(std::move(compiled));
        } else if (r.kind == syntax::Routine::Combo) {
            combos_[r.name] = static_cast<int>(program_.combos.size());
            program_.combos.push_back(std::move(compiled));
        } else {
            (r.kind == syntax::Routine::Init ? program_.init : program_.main) = static_cast<int>(program_.blocks.size());
            program_.blocks.push_back(std::move(compiled));
        }
    }
}

// Lays the global variables out in the order of the text and builds every
// table, the data segment and the list of defines.
void Codegen::placeGlobals()
{
    for (const syntax::Declaration& decl : script_.declarations) {
        for (const syntax::Declarator& name : decl.names) {
            DataSymbol& s = resolve(globals_.at(name.name));
            if (s.kind != DataSymbol::Variable)
                continue;
            s.place = claimMemory(s.size, name);
            if (name.start) {
                std::vector<int32_t> start = startValues(name, s);
                while (!start.empty() && start.back() == 0)
                    start.pop_back();
                if (!start.empty())
                    program_.startValues.push_back({s.place, std::move(start)});
            }
            program_.globals.push_back({std::string(name.name), s.place, s.size});
        }
    }
    if (!script_.data.empty())
        for (const syntax::ExprPtr& byte : script_.data.front().bytes)
            program_.data.push_back(static_cast<uint8_t>(requireConstant(*byte, "a byte of the data segment")));
    for (const syntax::Define& d : script_.defines)
        program_.defines[std::string(d.name)] = resolve(globals_.at(d.name)).value;
}

// Resolves a name and, first, every name its value or size depends on,
// deepest first. The chain of names can be as long as the script makes it
// (a define naming the one before, thousands of times), so the names in
// progress are kept on a stack of our own.
DataSymbol& Codegen::resolve(DataSymbol& symbol)
{
    struct Pending {
        DataSymbol* symbol;
        std::vector<DataSymbol*> needs;
        size_t next = 0;
    };
    if (symbol.resolved)
        return symbol;
    std::vector<Pending> stack;
    const auto push = [&](DataSymbol& s) {
        s.resolving = true;
        stack.push_back({&s, dependencies(s)});
    };
    push(symbol);
    while (!stack.empty()) {
        Pending& top = stack.back();
        if (top.next < top.needs.size()) {
            DataSymbol& need = *top.needs[top.next++];
            if (need.resolved)
                continue;
            if (need.resolving)
                reject(need.define ? static_cast<const syntax::Node&>(*need.define) : *need.declarator,
                       "the value of this name depends on itself");
            push(need);
            continue;
        }
        DataSymbol& done = *top.symbol;
        stack.pop_back();
        resolveOne(done);
        done.resolving = false;
        done.resolved = true;
    }
    return symbol;
}

// The global names a define's value or a declaration's sizes and start
// values name.
std::vector<DataSymbol*> Codegen::dependencies(const DataSymbol& symbol)
{
    std::vector<DataSymbol*> out;
    if (symbol.define) {
        namesIn(*symbol.define->value, out);
        return out;
    }
    const syntax::Declarator& d = *symbol.declarator;
    for (const syntax::ExprPtr& size : d.dimensions)
        if (size)
            namesIn(*size, out);
    std::vector<const syntax::Initialiser*> items;
    if (d.start)
        items.push_back(d.start);
    while (!items.empty()) {
        const syntax::Initialiser* item = items.back();
        items.pop_back();
        if (item->value)
            namesIn(*item->value, out);
        for (const syntax::Initialiser& inner : item->items)
            items.push_back(&inner);
    }
    return out;
}

void Codegen::namesIn(const Expr& e, std::vector<DataSymbol*>& out)
{
    if (e.kind == Expr::Name) {
        if (DataSymbol* s = globals_.find(e.text); s && !s->resolved)
            out.push_back(s);
        return;
    }
    for (const syntax::ExprPtr& kid : e.kids)
        namesIn(*kid, out);
}

void Codegen::resolveOne(DataSymbol& symbol)
{
    if (symbol.kind == DataSymbol::Define)
        symbol.value = requireConstant(*symbol.define->value, "the value of a define");
    else
        resolveDeclared(symbol);
}

int Codegen::claimMemory(int64_t size, const syntax::Node& at)
{
    if (program_.memorySize + size > kMemoryPlaces)
        reject(at, "the script needs more memory than the simulated adapter holds (" + std::to_string(kMemoryPlaces) +
                       " places for its variables)");
    const int place = program_.memorySize;
    program_.memorySize += static_cast<int>(size);
    return place;
}

int Codegen::claimTable(size_t size, const syntax::Node& at)
{
    if (static_cast<int64_t>(program_.table.size() + size) > kMemoryPlaces)
        reject(at, "the script's tables and texts need more memory than the simulated adapter holds (" +
                       std::to_string(kMemoryPlaces) + " places)");
    return static_cast<int>(program_.table.size());
}

// Sizes a declared name and, for a read-only one, builds its table entries.
// Variables get their places from the caller.
void Codegen::resolveDeclared(DataSymbol& symbol)
{
    const syntax::Declarator& d = *symbol.declarator;
    if (d.dimensions.size() > 2)
        reject(d, quoted(d.name) + " has more than two dimensions");
    const syntax::Initialiser* start = d.start;
    const bool braced = start && start->braced;
    size_t widest = 0;
    if (braced)
        for (const syntax::Initialiser& row : start->items)
            widest = std::max(widest, row.braced ? row.items.size() : size_t{1});
    switch (symbol.kind) {
    case DataSymbol::Variable:
    case DataSymbol::Table:
        sizeFromDimensions(symbol, d, braced ? start->items.size() : 0, widest);
        if (symbol.kind == DataSymbol::Table)
            fillTable(symbol, *symbol.declaration, d);
        break;
    case DataSymbol::Number:
        symbol.value = start && !braced ? requireConstant(*start->value, "the value of a constant") : 0;
        break;
    case DataSymbol::Text:
    case DataSymbol::TextTable:
        fillTable(symbol, *symbol.declaration, d);
        break;
    case DataSymbol::Define:
        break;
    }
}

void Codegen::sizeFromDimensions(DataSymbol& symbol, const syntax::Declarator& d, size_t listed, size_t widest)
{
    auto dimension = [&](size_t i, size_t fallback) -> int64_t {
        if (i >= d.dimensions.size())
            return 1;
        if (!d.dimensions[i])
            return static_cast<int64_t>(fallback);
        return requireConstant(*d.dimensions[i], "the size of an array");
    };
    const int64_t rows = dimension(0, listed);
    const int64_t columns = d.dimensions.size() == 2 ? dimension(1, widest) : 1;
    // A table sized by an empty list ("t[] = {}", a menu without entries)
    // takes no places: its name stands for the place of what follows.
    const bool emptyList = listed == 0 && !d.dimensions.empty() && !d.dimensions[0];
    if ((rows < 1 && !emptyList) || columns < 1 || rows * columns > kLargestArray)
        reject(d, "the size of " + quoted(d.name) + " is not one the adapter can hold: 1 to " +
                      std::to_string(kLargestArray) + " places");
    symbol.size = static_cast<int>(rows * columns);
    symbol.columns = static_cast<int>(columns);
}

// The places of an array or a table as its braced list (or single start
// value) fills them; the rest are 0. A list of rows fills a table row by row.
std::vector<int32_t> Codegen::startValues(const syntax::Declarator& d, const DataSymbol& symbol)
{
    std::vector<int32_t> values(static_cast<size_t>(symbol.size), 0);
    const syntax::Initialiser* start = d.start;
    if (!start)
        return values;
    if (!start->braced) {
        values[0] = requireConstant(*start->value, "the start value of", d.name);
        return values;
    }
    auto put = [&](size_t at, const syntax::Initialiser& item) {
        if (item.braced || at >= values.size())
            reject(item, "more values than " + quoted(d.name) + " has places");
        values[at] = requireConstant(*item.value, "the start value of", d.name);
    };
    const size_t columns = static_cast<size_t>(symbol.columns);
    for (size_t r = 0; r < start->items.size(); ++r) {
        const syntax::Initialiser& row = start->items[r];
        if (!row.braced) {
            put(r, row);
            continue;
        }
        if (row.items.size() > columns)
            reject(row, "more values than " + quoted(d.name) + " has places");
        for (size_t c = 0; c < row.items.size(); ++c)
            put(r * columns + c, row.items[c]);
    }
    return values;
}

void Codegen::fillTable(DataSymbol& symbol, const syntax::Declaration& decl, const syntax::Declarator& d)
{
    auto& table = program_.table;
    const syntax::Initialiser* start = d.start;
    auto textOf = [&](const syntax::Initialiser& item) {
        if (item.braced || item.value->kind != Expr::Text)
            reject(item, quoted(d.name) + " holds texts: each value is a text in double quotes");
        return addText(item.value->text, item);
    };
    if (symbol.kind == DataSymbol::Text) {
        if (!start)
            reject(d, quoted(d.name) + " needs its text");
        symbol.place = textOf(*start);
        symbol.size = static_cast<int>(unquoted(start->value->text).size()) + 1;
        return;
    }
    if (symbol.kind == DataSymbol::TextTable) {
        std::vector<int32_t> handles;
        if (start && start->braced)
            for (const syntax::Initialiser& item : start->items)
                handles.push_back(textOf(item));
        else if (start)
            handles.push_back(textOf(*start));
        symbol.place = claimTable(handles.size(), d);
        symbol.size = static_cast<int>(handles.size());
        table.insert(table.end(), handles.begin(), handles.end());
        return;
    }
    std::vector<int32_t> values = startValues(d, symbol);
    for (int32_t& v : values)
        v = narrowed(decl.type, v);
    symbol.place = claimTable(values.size(), d);
    table.insert(table.end(), values.begin(), values.end());
}

// Puts a text into the table once, with its closing 0, and gives its place.
// The text of a string token as a view: of the script itself, or, for a
// text that doubles a quote, of a copy kept with the compiler. Most texts
// are then looked up and kept without a copy.
std::string_view Codegen::unquoted(std::string_view token)
{
    const std::string_view inner = token.substr(1, token.size() >= 2 ? token.size() - 2 : 0);
    if (inner.find("\"\"") == std::string_view::npos)
        return inner;
    return *unquotedTexts_.emplace_back(std::make_unique<std::string>(unquote(token)));
}

int Codegen::addText(std::string_view quotedText, const syntax::Node& at)
{
    const std::string_view text = unquoted(quotedText);
    auto [place, fresh] = texts_.tryEmplace(text);
    if (fresh) {
        *place = static_cast<int>(program_.table.size());
        claimTable(text.size() + 1, at);
        for (unsigned char c : text)
            program_.table.push_back(c);
        program_.table.push_back(0);
    }
    return *place;
}

DataSymbol* Codegen::findData(std::string_view name) { return findData(name, check::nameHash(name)); }

DataSymbol* Codegen::findData(std::string_view name, uint64_t hash)
{
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
        if (DataSymbol* s = scope->find(name, hash))
            return s;
    if (DataSymbol* s = globals_.find(name, hash))
        return &resolve(*s);
    return nullptr;
}

std::optional<int32_t> Codegen::nameValue(std::string_view name)
{
    const uint64_t hash = check::nameHash(name);
    if (const DataSymbol* s = findData(name, hash))
        return knownValue(*s);
    return undeclaredValue(name, hash);
}

std::optional<int32_t> Codegen::knownValue(const DataSymbol& s)
{
    switch (s.kind) {
    case DataSymbol::Define:
    case DataSymbol::Number: return s.value;
    case DataSymbol::Variable: return std::nullopt;
    default: return s.place;  // a table or text stands for its handle
    }
}

// A script names the device's constants over and over (PS4_R2 in every
// other line): each name is looked up once.
std::optional<int32_t> Codegen::undeclaredValue(std::string_view name, uint64_t hash)
{
    auto [value, fresh] = undeclared_.tryEmplace(name, hash);
    if (fresh && !functions_.contains(name) && !combos_.contains(name))
        *value = deviceConstant(name);
    return *value;
}

std::optional<DeviceCall> Codegen::deviceFunction(std::string_view name)
{
    auto [call, fresh] = deviceCalls_.tryEmplace(name);
    if (fresh)
        *call = deviceCall(name);
    return *call;
}

std::optional<int32_t> Codegen::sizeOf(const Expr& e)
{
    if (e.kind != Expr::Name)
        return std::nullopt;
    const DataSymbol* s = findData(e.text);
    if (!s || s->kind == DataSymbol::Define || s->kind == DataSymbol::Number)
        return std::nullopt;
    return s->size;
}

// The value of an expression that the compiler can work out, nothing for
// one that needs the running script.
std::optional<int32_t> Codegen::constant(const Expr& e)
{
    switch (e.kind) {
    case Expr::Number:
        if (e.text.find('.') != std::string_view::npos)
            reject(e, "the adapter holds whole numbers only, not '" + std::string(e.text) + "'");
        return e.value;
    case Expr::Name:
        return nameValue(e.text);
    case Expr::Unary: {
        const auto v = constant(e.kid());
        if (!v || e.op == check::Sym("+").id)
            return v;
        switch (unaryOp(e.op)) {
        case Op::Neg: return arith::neg(*v);
        case Op::Not: return *v == 0;
        default: return ~*v;
        }
    }
    case Expr::Chain:
        return constantChain(e);
    case Expr::Choice:
        for (size_t i = 0; i + 1 < e.kids.size(); i += 2) {
            const auto c = constant(e.kid(i));
            if (!c)
                return std::nullopt;
            if (*c)
                return constant(e.kid(i + 1));
        }
        return constant(*e.kids.back());
    case Expr::Sizeof:
        return sizeOf(*e.kids[0]);
    case Expr::Index:
        return constantElement(e);
    default:
        return std::nullopt;
    }
}

// Operators of one strength, left to right; a part that needs the running
// script ends the folding there, before the rest is looked at.
std::optional<int32_t> Codegen::constantChain(const Expr& e)
{
    const uint8_t op = e.ops().front();
    if (op == check::Sym(",").id)
        return std::nullopt;
    const bool all = op == check::Sym("&&").id, any = op == check::Sym("||").id;
    auto value = constant(e.kid(0));
    for (size_t i = 1; value && i < e.kids.size(); ++i) {
        if ((all && *value == 0) || (any && *value != 0))
            return all ? 0 : 1;
        const auto next = constant(e.kid(i));
        if (!next)
            return std::nullopt;
        value = all || any ? int32_t{*next != 0} : arith::apply(binaryOp(e.ops()[i - 1]), *value, *next);
    }
    return value;
}

// table[i], text[i] and texts[i] with i known: the entry, or the handle.
std::optional<int32_t> Codegen::constantElement(const Expr& e)
{
    std::vector<const Expr*> indexes;
    const Expr& root = indexRoot(e, indexes);
    if (root.kind != Expr::Name)
        return std::nullopt;
    const DataSymbol* s = findData(root.text);
    if (!s || s->kind == DataSymbol::Variable || s->kind == DataSymbol::Define || s->kind == DataSymbol::Number)
        return std::nullopt;
    int64_t at = 0;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const auto v = constant(*indexes[i]);
        if (!v || i >= 2)
            return std::nullopt;
        at = i == 0 && indexes.size() == 2 ? int64_t{*v} * s->columns : at + *v;
    }
    if (s->kind == DataSymbol::Text)
        return static_cast<int32_t>(s->place + at);
    const int64_t place = s->place + at;
    const auto& table = program_.table;
    return place >= 0 && place < static_cast<int64_t>(table.size()) ? table[static_cast<size_t>(place)] : 0;
}

// The message is put together only when it is told: a table of thousands of
// values asks for each of them.
int32_t Codegen::requireConstant(const Expr& e, std::string_view what, std::string_view name)
{
    if (const auto v = constant(e))
        return *v;
    reject(e, std::string(what) + (name.empty() ? "" : " " + quoted(name)) +
                  " must be a number known before the script runs");
}

Op Codegen::binaryOp(uint8_t symbol)
{
    struct Pair {
        check::Sym symbol;
        Op op;
    };
    static constexpr Pair kOps[] = {
        {"+", Op::Add}, {"-", Op::Sub}, {"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod},
        {"<<", Op::Shl}, {">>", Op::Shr}, {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt},
        {">=", Op::Ge}, {"==", Op::Eq}, {"!=", Op::Ne}, {"&", Op::BitAnd}, {"^", Op::BitXor},
        {"|", Op::BitOr},
    };
    for (const Pair& p : kOps)
        if (p.symbol.id == symbol)
            return p.op;
    return Op::Add;
}

Op Codegen::unaryOperator(uint8_t symbol) { return unaryOp(symbol); }

} // namespace brackwell::sim::codegen
