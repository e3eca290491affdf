/*
 * Expands a parameterised terminal string by interpreting it byte by byte over a small stack of
 * ints. The loop in run copies plain bytes; after a '%' it first tries conversion_at, whose result
 * converted prints with a popped number, and gives the byte to step if no conversion starts there.
 * step does the operators that need the format or one operand, passes the rest to binary, and
 * jumps over untaken branches with skip_branch. They share the read position, the stack and the
 * output of one Expansion, so an operand has to be pushed before the operator that pops it.
 */
#include "terminal/terminfo_format.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace zukcfg::terminal {
namespace {

// Deeper than any real format goes.
constexpr std::size_t stack_limit = 32;

// A printf conversion of a number: %[[:]flags][width[.precision]][doxXs].
struct Conversion {
    bool left = false;       // -
    bool plus = false;       // +
    bool space = false;      // ' '
    bool alternate = false;  // #
    bool zeros = false;      // a width that starts with 0
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    char type = 'd';
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits, up to a bound: larger widths are cut by the output limit.
std::size_t digits_at(std::string_view format, std::size_t& at) {
    // With no digit at all this gives 0 and leaves at where it was. Cutting at each step keeps the
    // product small: "99999" goes 9, 99, 999, 4096, 4096.
    std::size_t value = 0;
    while (at < format.size() && is_digit(format[at])) {
        value = std::min<std::size_t>(value * 10 + static_cast<std::size_t>(format[at] - '0'),
                                      format_output_limit);
        ++at;
    }
    return value;
}

// The conversion that starts at format[at] (just after the '%'); nullopt,
// and at unchanged, where there is none.
std::optional<Conversion> conversion_at(std::string_view format, std::size_t& at) {
    Conversion conversion;
    // Reads on a copy of the position, because after a failure run hands the very same byte to
    // step as an operator.
    std::size_t i = at;
    // Without the colon, - and + are the operators.
    const bool colon = i < format.size() && format[i] == ':';
    if (colon) ++i;
    for (; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '#') {
            conversion.alternate = true;
        } else if (c == ' ') {
            conversion.space = true;
        } else if (colon && c == '-') {
            conversion.left = true;
        } else if (colon && c == '+') {
            conversion.plus = true;
        } else {
            break;
        }
    }
    // Only a look ahead: digits_at then reads the 0 as part of the width, so "%02d" gives zeros
    // and width 2.
    conversion.zeros = i < format.size() && format[i] == '0';
    conversion.width = digits_at(format, i);
    if (i < format.size() && format[i] == '.') {
        ++i;
        // "%.d" has precision 0, which is not the same as none: converted prints nothing for a 0
        // with it.
        conversion.precision = digits_at(format, i);
    }
    if (i >= format.size()) return std::nullopt;
    const char type = format[i];
    if (type != 'd' && type != 'o' && type != 'x' && type != 'X' && type != 's') {
        return std::nullopt;
    }
    conversion.type = type;
    at = i + 1;
    return conversion;
}

// printf's formatting of one number (or, for %s, of the empty string).
std::string converted(const Conversion& conversion, int value) {
    std::string sign;
    std::string prefix;
    std::string digits;
    if (conversion.type != 's') {
        const bool is_decimal = conversion.type == 'd';
        const auto magnitude = static_cast<std::uint32_t>(value);
        // Negated in unsigned arithmetic, so INT_MIN gives 2147483648 without overflow. Octal and
        // hexadecimal show the two's complement bits: -1 with %x is ffffffff.
        std::uint32_t rest = is_decimal && value < 0 ? 0U - magnitude : magnitude;
        const unsigned base = is_decimal ? 10 : conversion.type == 'o' ? 8 : 16;
        const char* const symbols =
            conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        while (rest != 0) {
            digits.insert(digits.begin(), symbols[rest % base]);
            rest /= base;
        }
        // The loop leaves no digits for 0; the default precision of 1 turns that into "0".
        const std::size_t least = conversion.precision.value_or(1);
        if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
        if (is_decimal) {
            sign = value < 0 ? "-" : conversion.plus ? "+" : conversion.space ? " " : "";
        } else if (conversion.alternate && conversion.type == 'o') {
            // The leading 0 is added only where precision or the value has not put one there: 8
            // with %#o is "010", 0 stays "0".
            if (digits.empty() || digits.front() != '0') digits.insert(0, "0");
        } else if (conversion.alternate && value != 0) {
            prefix = conversion.type == 'X' ? "0X" : "0x";
        }
    }
    const std::size_t size = sign.size() + prefix.size() + digits.size();
    const std::size_t padding = conversion.width > size ? conversion.width - size : 0;
    if (conversion.left) return sign + prefix + digits + std::string(padding, ' ');
    // The zeros go between sign and digits: -42 with %05d has size 3 and padding 2, giving
    // "-0042". As in printf, a precision or the left flag switches them off.
    if (conversion.zeros && !conversion.precision && conversion.type != 's') {
        return sign + prefix + std::string(padding, '0') + digits;
    }
    return std::string(padding, ' ') + sign + prefix + digits;
}

// The state of one expansion, good for a single run: the position is not rewound and the output is
// moved out. The format is held as a view and must outlive the object.
class Expansion {
public:
    Expansion(std::string_view format, const FormatParameters& parameters)
        : format_(format), parameters_(parameters) {}

    std::string run();

private:
    void step(char operation);
    void binary(char operation);
    // Past the %e or %; that ends the branch not taken (else_too: a %e
    // ends it too).
    void skip_branch(bool else_too);
    // The subtraction relies on out_ never being longer than the limit; that holds because out_
    // grows nowhere else.
    void emit(std::string_view text) {
        out_.append(text.substr(0, format_output_limit - out_.size()));
    }
    void push(int value) {
        if (size_ < stack_limit) stack_[size_++] = value;
    }
    int pop() { return size_ == 0 ? 0 : stack_[--size_]; }
    // NUL at the end of the format, which is no digit, name or closing sign, so step can compare
    // without a bounds check.
    [[nodiscard]] char next() const { return at_ < format_.size() ? format_[at_] : '\0'; }

    std::string_view format_;
    // A copy, since %i changes it.
    FormatParameters parameters_;
    std::size_t at_ = 0;
    std::string out_;
    std::array<int, stack_limit> stack_{};
    std::size_t size_ = 0;
    std::array<int, 26> dynamic_{};
    std::array<int, 26> static_{};
    // Makes a second %i in the same format do nothing.
    bool incremented_ = false;
};

std::string Expansion::run() {
    while (at_ < format_.size() && out_.size() < format_output_limit) {
        const char c = format_[at_++];
        if (c != '%') {
            emit(std::string_view(&c, 1));
        } else if (at_ < format_.size()) {
            // A '%' that ends the format never gets here and prints nothing. A conversion pops its
            // number even for %s, which prints only its padding.
            if (std::optional<Conversion> conversion = conversion_at(format_, at_)) {
                emit(converted(*conversion, pop()));
            } else {
                // The position moves on before step runs, so next() in there is the byte after the
                // operator.
                step(format_[at_++]);
            }
        }
    }
    return std::move(out_);
}

std::array<int, 26>* variables_of(char name, std::array<int, 26>& dynamic,
                                  std::array<int, 26>& fixed) {
    if (name >= 'a' && name <= 'z') return &dynamic;
    if (name >= 'A' && name <= 'Z') return &fixed;
    return nullptr;
}

// Only for a name variables_of accepted. In ASCII the small letters come after the capitals, so
// one comparison tells them apart: 'c' and 'C' both give 2.
std::size_t variable_index(char name) {
    return static_cast<std::size_t>(name >= 'a' ? name - 'a' : name - 'A');
}

void Expansion::step(char operation) {
    switch (operation) {
        case '%': emit("%"); break;
        case 'c': {
            // The cast keeps the low byte, so 256 counts as 0 here too.
            const auto c = static_cast<char>(pop());
            emit(c == '\0' ? std::string_view("\200") : std::string_view(&c, 1));
            break;
        }
        // These name what they work on in the next byte, which goes with them
        // whether it is a name or not.
        case 'p':
            if (next() >= '1' && next() <= '9')
                push(parameters_[static_cast<std::size_t>(next() - '1')]);
            if (at_ < format_.size()) ++at_;
            break;
        case 'P':
        case 'g':
            // With a bad name nothing is popped: the value %P would have stored stays on the
            // stack.
            if (auto* variables = variables_of(next(), dynamic_, static_)) {
                int& variable = (*variables)[variable_index(next())];
                if (operation == 'P') {
                    variable = pop();
                } else {
                    push(variable);
                }
            }
            if (at_ < format_.size()) ++at_;
            break;
        case '\'':
            if (at_ < format_.size()) {
                // Through unsigned char, so that a byte above 0x7F is pushed as a positive number.
                // The closing quote may be missing.
                push(static_cast<unsigned char>(format_[at_++]));
                if (next() == '\'') ++at_;
            }
            break;
        case '{': {
            long long value = 0;
            while (is_digit(next())) {
                // Cut at each step, in long long, so that a long constant ends at INT_MAX. There
                // is no sign: "%{-5}" pushes 0 and "-5}" is then copied as text.
                value = std::min<long long>(value * 10 + (next() - '0'), INT_MAX);
                ++at_;
            }
            if (next() == '}') ++at_;
            push(static_cast<int>(value));
            break;
        }
        case 'l':
            pop();
            push(0);
            break;
        case '!': push(pop() == 0 ? 1 : 0); break;
        case '~': push(static_cast<int>(~static_cast<unsigned>(pop()))); break;
        case 'i':
            if (!incremented_) {
                ++parameters_[0];
                ++parameters_[1];
                incremented_ = true;
            }
            break;
        case 't':
            // On a true condition the text simply runs on until its %e, which skips to the closing
            // %;. On a false one reading resumes after the %e, where a further condition and %t
            // may follow as an else-if.
            if (pop() == 0) skip_branch(true);
            break;
        case 'e': skip_branch(false); break;
        // Only marks for skip_branch; nothing is to be done when they are reached in running text.
        case '?':
        case ';': break;
        default: binary(operation); break;
    }
}

void Expansion::binary(char operation) {
    constexpr std::string_view operators = "+-*/m&|^=<>AO";
    // Tested before the pops, so an unknown operator leaves the stack as it was.
    if (operators.find(operation) == std::string_view::npos) return;
    // The operand pushed last is the right one: with %p1 of 12, "%p1%{8}%-" gives 4.
    const int right = pop();
    const int left = pop();
    // In unsigned arithmetic, where int's would overflow.
    const auto l = static_cast<unsigned>(left);
    const auto r = static_cast<unsigned>(right);
    // INT_MIN / -1 does not fit an int and may trap; it gives INT_MIN, with remainder 0.
    const bool divisible = right != 0 && !(left == INT_MIN && right == -1);
    switch (operation) {
        case '+': push(static_cast<int>(l + r)); break;
        case '-': push(static_cast<int>(l - r)); break;
        case '*': push(static_cast<int>(l * r)); break;
        case '/': push(divisible ? left / right : right == 0 ? 0 : left); break;
        case 'm': push(divisible ? left % right : 0); break;
        case '&': push(left & right); break;
        case '|': push(left | right); break;
        case '^': push(left ^ right); break;
        case '=': push(left == right ? 1 : 0); break;
        case '<': push(left < right ? 1 : 0); break;
        case '>': push(left > right ? 1 : 0); break;
        case 'A': push(left != 0 && right != 0 ? 1 : 0); break;
        case 'O': push(left != 0 || right != 0 ? 1 : 0); break;
        default: break;
    }
}

void Expansion::skip_branch(bool else_too) {
    int depth = 0;
    while (at_ < format_.size()) {
        // Takes a '%' and its operator as a pair, so the second sign of "%%" does not start
        // another one.
        if (format_[at_++] != '%' || at_ >= format_.size()) continue;
        const char c = format_[at_++];
        if (c == '?') {
            ++depth;
        } else if (c == ';') {
            // Inner conditions are passed whole. In "%?%p1%tA%?%p2%tB%eC%;%eD%;" with %p1 of 0,
            // the inner %e is met at depth 1 and ignored, the inner %; goes back to 0, and the
            // next %e ends the skip before D.
            if (depth == 0) return;
            --depth;
        } else if (c == 'e' && else_too && depth == 0) {
            return;
        }
    }
}

}  // namespace

std::string expand_format(std::string_view format, const FormatParameters& parameters) {
    return Expansion(format, parameters).run();
}

}  // namespace zukcfg::terminal
