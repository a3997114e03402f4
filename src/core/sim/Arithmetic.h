#pragma once
#include "sim/Program.h"

#include <cmath>
#include <cstdint>

// The device's arithmetic on signed 32-bit numbers, shared by the compiler's
// folding of constants and the running machine so that both agree.
namespace brackwell::sim::arith {

inline int32_t wrap(uint32_t v) { return static_cast<int32_t>(v); }
inline int32_t add(int32_t a, int32_t b) { return wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t sub(int32_t a, int32_t b) { return wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t mul(int32_t a, int32_t b) { return wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline int32_t neg(int32_t a) { return wrap(0u - static_cast<uint32_t>(a)); }

// Division and remainder by zero give 0 and do not stop the script; the one
// quotient that does not fit (the smallest number by -1) wraps around.
inline int32_t div(int32_t a, int32_t b)
{
    if (b == 0)
        return 0;
    if (b == -1)
        return neg(a);
    return a / b;
}
inline int32_t mod(int32_t a, int32_t b)
{
    if (b == 0 || b == -1)
        return 0;
    return a % b;
}

// Shift counts are taken modulo 32; >> keeps the sign.
inline int32_t shl(int32_t a, int32_t b) { return wrap(static_cast<uint32_t>(a) << (b & 31)); }
inline int32_t shr(int32_t a, int32_t b) { return a >> (b & 31); }

// The whole square root of a number from 0 to 2^62.
inline int64_t wholeRoot(int64_t n)
{
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// The device's functions that only work out a number from their arguments,
// which the machine does itself without asking the device.
inline int32_t abs(int32_t a) { return a < 0 ? neg(a) : a; }
inline int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }
inline int32_t isqrt(int32_t a) { return a <= 0 ? 0 : static_cast<int32_t>(wholeRoot(a)); }
inline int32_t power(int32_t x, int32_t n)
{
    if (n < 0)
        return x == 1 ? 1 : x == -1 ? (n % 2 ? -1 : 1) : 0;
    if (n == 2)
        return mul(x, x);  // the commonest power by far, as in pow(x, 2) + pow(y, 2)
    int32_t result = 1;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result = mul(result, x);
        x = mul(x, x);
    }
    return result;
}
// A bit number outside 0 to 31 names no bit: test_bit gives 0 and the value
// is given back unchanged.
inline bool bitNumber(int32_t n) { return n >= 0 && n < 32; }
inline int32_t testBit(int32_t v, int32_t n) { return bitNumber(n) && ((static_cast<uint32_t>(v) >> n) & 1u); }
inline int32_t setBit(int32_t v, int32_t n)
{
    return bitNumber(n) ? static_cast<int32_t>(static_cast<uint32_t>(v) | 1u << n) : v;
}
inline int32_t clearBit(int32_t v, int32_t n)
{
    return bitNumber(n) ? static_cast<int32_t>(static_cast<uint32_t>(v) & ~(1u << n)) : v;
}

// A binary operator of the machine on two numbers; comparisons give 1 or 0.
inline int32_t apply(Op op, int32_t a, int32_t b)
{
    switch (op) {
    case Op::Add: return add(a, b);
    case Op::Sub: return sub(a, b);
    case Op::Mul: return mul(a, b);
    case Op::Div: return div(a, b);
    case Op::Mod: return mod(a, b);
    case Op::Shl: return shl(a, b);
    case Op::Shr: return shr(a, b);
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::BitAnd: return a & b;
    case Op::BitXor: return a ^ b;
    case Op::BitOr: return a | b;
    default: return 0;
    }
}

} // namespace brackwell::sim::arith
