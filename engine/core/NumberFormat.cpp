/*
 * Formats numbers by turning them into a string of decimal digits plus a power of ten, then doing
 * the scaling, rounding and layout on that string rather than in binary arithmetic. Each Format
 * overload builds one Operand, holding both the digits for custom formats and the ready text for a
 * bare item, and hands it to Compose. Compose walks the pattern and passes each item through
 * FormatItem to FormatCustom, which picks a section, parses it into a Layout, rounds, and renders.
 * Rounding must come before Render, which just copies digits. The half-even functions share the
 * same Decimal, Round and Render steps. No state is kept between calls.
 */
#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

// Significant digits a double is cut to before custom formatting or half-even rounding; integers
// do not pass through this cut.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Compared with the scientific exponent, so 999999999999999 (exponent 14) stays in fixed notation
// and the next integer switches.
constexpr int kDoubleGeneralExponentLimit = 15;
constexpr int kFloatGeneralExponentLimit = 7;
constexpr int kMaxRoundingDecimals = 15;

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + " in number format \"" + std::string(text) + "\"");
}

// A finite number as value = 0.d1 d2 d3 ... x 10^exponent.
struct Decimal {
    // Kept apart from the digits and may stay true when they are empty (-0.0, or a negative
    // rounded to nothing), so code that prints a sign also checks the digits.
    bool negative = false;
    std::string digits;  // Significant digits without leading or trailing zeros; empty means zero.
    // 123.45 is "12345" with exponent 3; 0.05 is "5" with exponent -1.
    int exponent = 0;
};

// Trailing zeros go without touching the exponent because the digits are a fraction, while each
// leading zero removed lowers it by one: "00120" with exponent 5 becomes "12" with exponent 3,
// still 120.
void Trim(Decimal& number) {
    const std::size_t last = number.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    number.digits.resize(last + 1);
    const std::size_t first = number.digits.find_first_not_of('0');
    number.digits.erase(0, first);
    number.exponent -= static_cast<int>(first);
}

// Parses to_chars' scientific form, "d.ddde+XX".
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal number;
    number.negative = negative;
    const std::size_t e = text.find('e');
    for (char ch : text.substr(0, e)) {
        if (ch != '.') {
            number.digits += ch;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a leading '-' but not a '+', so the plus has to be stepped over.
    const char* begin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(begin, exponentText.data() + exponentText.size(), exponent);
    // Moving the point from d.ddd to 0.dddd costs one power of ten: "1.5e+02" becomes "15" with
    // exponent 3.
    number.exponent = exponent + 1;
    Trim(number);
    return number;
}

// Needs a finite value, since the text for NaN or infinity has no exponent to parse. Cutting to a
// fixed digit count hides binary noise: 2.675 is stored slightly low, yet at 15 digits it yields
// exactly "2675".
template <typename T>
Decimal ToDecimal(T value, int significantDigits) {
    char buffer[64];
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits wanted.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      significantDigits - 1);
    // signbit, unlike a comparison with zero, also reports the sign of -0.0.
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// The fewest digits that read back as the same T.
template <typename T>
Decimal ToShortestDecimal(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// The two modes differ just on exact ties; HalfEven then goes to the neighbour whose last digit is
// even.
enum class Rounding { HalfAwayFromZero, HalfEven };

// Keeps `fractionDigits` digits after the decimal point.
void Round(Decimal& number, int fractionDigits, Rounding rounding) {
    // How many stored digits survive: 2.675 has exponent 1, so two decimals keep three digits,
    // "267", and the next one decides.
    const int keep = number.exponent + fractionDigits;
    const int count = static_cast<int>(number.digits.size());
    if (keep >= count) {
        return;
    }
    // The first stored digit lies at least one place below the rounding digit, so the value is
    // under half a unit: 0.004 to one decimal gives keep = -1 and becomes zero.
    if (keep < 0) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    const char next = number.digits[static_cast<std::size_t>(keep)];
    bool up = next > '5';
    if (next == '5') {
        // The digits carry no trailing zeros, so anything after the 5 makes it more than half.
        const bool exactHalf = keep + 1 == count;
        // With no kept digit the predecessor counts as an even 0, so 0.5 to no decimals ties down
        // to 0 under HalfEven. 2.25 to one decimal follows a 2 and stays 2.2, whereas 2.35 follows
        // a 3 and becomes 2.4.
        const bool previousOdd = keep > 0 && (number.digits[static_cast<std::size_t>(keep - 1)] - '0') % 2 == 1;
        up = rounding == Rounding::HalfAwayFromZero || !exactHalf || previousOdd;
    }
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Nines that overflow are dropped, not turned into zeros, because trailing zeros are not
        // stored: "199" becomes "1" and then "2".
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        // The carry ran past the front, or no digit was kept: 9.99 to one decimal goes from "99"
        // to "1" with exponent 2, which is 10.
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.exponent;
        } else {
            ++number.digits.back();
        }
    }
    // Cutting can expose zeros, as when 1.004 to two decimals leaves "100"; an empty string also
    // gets its exponent reset here.
    Trim(number);
}

// .NET's general form: fixed notation, or d.dddE+XX for very large and very small magnitudes.
std::string GeneralText(const Decimal& number, int exponentLimit) {
    // Returning before the sign is read makes -0.0 print as "0".
    if (number.digits.empty()) {
        return "0";
    }
    std::string text = number.negative ? "-" : "";
    // The scientific exponent counts from d.ddd, one lower than the 0.ddd form stored in Decimal.
    const int exponent = number.exponent - 1;
    const std::string& digits = number.digits;
    if (exponent < -4 || exponent >= exponentLimit) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        // The exponent is padded to at least two digits, giving "E-05" but "E+100".
        text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (number.exponent <= 0) {
        text += "0.";
        // For 0.05 the stored exponent is -1, so one zero goes between the point and the "5".
        text.append(static_cast<std::size_t>(-number.exponent), '0');
        text += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(number.exponent);
        if (digits.size() <= integerDigits) {
            text += digits;
            // Restores the zeros that Trim removed: "12" with exponent 4 becomes "1200".
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    }
    return text;
}

// One section of a custom format, reduced to what rendering needs.
struct Layout {
    // Digit and point tokens only mark positions, with Render supplying their characters; Text
    // carries its own.
    enum class Kind { IntegerDigit, FractionDigit, DecimalPoint, Text };
    struct Token {
        Kind kind;
        std::string text;
    };
    std::vector<Token> tokens;
    int integerPlaceholders = 0;
    // Counted from the leftmost '0' to the end of the integer part, so "#0##" demands three
    // digits.
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    // Counted from the point to the last '0', so "0.0#0#" demands three digits.
    int minFractionDigits = 0;
    bool grouping = false;
    int exponentShift = 0;  // Powers of ten applied before rounding: +2 per '%', -3 per scaling ','.

    void AddText(std::string_view text) {
        if (tokens.empty() || tokens.back().kind != Kind::Text) {
            tokens.push_back({Kind::Text, {}});
        }
        tokens.back().text += text;
    }
};

// Scans once from left to right. What a comma means depends on whether an integer placeholder
// follows it, so the final comma run is settled after the loop. The full format is passed along
// just for error messages.
Layout ParseSection(std::string_view section, std::string_view format) {
    Layout layout;
    bool pointSeen = false;
    int firstZero = -1;
    // The integer placeholder count at the latest run of commas, and the length of that run.
    int commaPosition = -1;
    int commaRun = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char ch = section[i];
        switch (ch) {
            case '0':
            case '#':
                if (pointSeen) {
                    ++layout.fractionPlaceholders;
                    if (ch == '0') {
                        // Overwritten by each later '0', which makes any '#' before it mandatory
                        // too.
                        layout.minFractionDigits = layout.fractionPlaceholders;
                    }
                    layout.tokens.push_back({Layout::Kind::FractionDigit, {}});
                } else {
                    if (ch == '0' && firstZero < 0) {
                        firstZero = layout.integerPlaceholders;
                    }
                    ++layout.integerPlaceholders;
                    layout.tokens.push_back({Layout::Kind::IntegerDigit, {}});
                }
                break;
            case '.':
                // Only the first point counts; later ones vanish, as in .NET.
                if (!pointSeen) {
                    pointSeen = true;
                    layout.tokens.push_back({Layout::Kind::DecimalPoint, {}});
                }
                break;
            case ',':
                // Commas before the first integer placeholder or after the point are dropped and
                // print nothing.
                if (!pointSeen && layout.integerPlaceholders > 0) {
                    if (commaPosition == layout.integerPlaceholders) {
                        ++commaRun;
                    } else {
                        // A run at a new position proves that placeholders followed the earlier
                        // run, so that one groups. In "#,##0," the first comma groups and the last
                        // divides by 1000: 1234567 prints "1,235".
                        layout.grouping = layout.grouping || commaPosition >= 0;
                        commaPosition = layout.integerPlaceholders;
                        commaRun = 1;
                    }
                }
                break;
            case '%':
                // Scales and is also printed, wherever it stands in the section: 0.125 with "0.0%"
                // prints "12.5%".
                layout.exponentShift += 2;
                layout.AddText("%");
                break;
            case '\'':
            case '"': {
                // Only the same quote character closes the literal; a backslash inside it is
                // ordinary text.
                const std::size_t close = section.find(ch, i + 1);
                if (close == std::string_view::npos) {
                    Malformed("unterminated quote", format);
                }
                layout.AddText(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case '\\':
                if (i + 1 == section.size()) {
                    Malformed("dangling backslash", format);
                }
                layout.AddText(section.substr(++i, 1));
                break;
            case 'E':
            case 'e': {
                const std::string_view rest = section.substr(i + 1);
                // An 'E' counts as exponent notation only when a zero follows, directly or after a
                // sign; otherwise it is a plain letter.
                const bool signedExponent = rest.size() > 1 && (rest[0] == '+' || rest[0] == '-') && rest[1] == '0';
                if ((!rest.empty() && rest[0] == '0') || signedExponent) {
                    Malformed("exponent notation is not supported", format);
                }
                layout.AddText(section.substr(i, 1));
                break;
            }
            default:
                layout.AddText(section.substr(i, 1));
                break;
        }
    }
    // Commas right before the decimal point scale; commas anywhere else between digits group.
    if (commaPosition >= 0) {
        if (commaPosition == layout.integerPlaceholders) {
            // "0,," shifts by -6, so 1500000 becomes 1.5 and prints "2".
            layout.exponentShift -= 3 * commaRun;
        } else {
            layout.grouping = true;
        }
    }
    // "#,##0" has four placeholders with the first '0' at position 3, which leaves a minimum of
    // one digit.
    layout.minIntegerDigits = firstZero < 0 ? 0 : layout.integerPlaceholders - firstZero;
    return layout;
}

// `number` must already be rounded to the layout's fraction placeholders.
std::string Render(const Decimal& number, const Layout& layout, bool withSign) {
    std::string integer;
    if (number.exponent > 0) {
        const auto integerDigits = static_cast<std::size_t>(number.exponent);
        integer.assign(number.digits, 0, integerDigits);
        integer.append(integerDigits - integer.size(), '0');
    }
    // With no '0' placeholder the minimum is 0, so a plain zero under "#" prints no digit; "000"
    // turns 7 into "007".
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }

    std::string fraction;
    for (int j = 0; j < layout.fractionPlaceholders; ++j) {
        // Positions outside the stored digits read as zero: for 0.05 index -1 gives '0' and index
        // 0 gives '5'.
        const int index = number.exponent + j;
        const bool inDigits = index >= 0 && index < static_cast<int>(number.digits.size());
        fraction += inDigits ? number.digits[static_cast<std::size_t>(index)] : '0';
    }
    while (static_cast<int>(fraction.size()) > layout.minFractionDigits && fraction.back() == '0') {
        fraction.pop_back();
    }

    // The sign precedes any literal text, so -5 with "$0" prints "-$5".
    std::string text = withSign ? "-" : "";
    // Integer digits by place value (0 = units), each followed by its group separator.
    const int integerCount = static_cast<int>(integer.size());
    // Places beyond the number's length print nothing, which is how an unused '#' vanishes.
    // Separators follow places 3, 6 and so on: 1234567 becomes "1,234,567".
    const auto emitPlaces = [&](int highest, int lowest) {
        for (int place = highest; place >= lowest; --place) {
            if (place < integerCount) {
                text += integer[static_cast<std::size_t>(integerCount - 1 - place)];
                if (layout.grouping && place > 0 && place % 3 == 0) {
                    text += ',';
                }
            }
        }
    };

    int integerSlot = 0;
    std::size_t fractionSlot = 0;
    for (const Layout::Token& token : layout.tokens) {
        switch (token.kind) {
            case Layout::Kind::IntegerDigit: {
                // Placeholders take places right to left; the leftmost one also takes any surplus.
                const int place = layout.integerPlaceholders - 1 - integerSlot;
                // With "00-00" and 12345, the first placeholder prints places 4 and 3, the next
                // place 2, and the text lands inside the number: "123-45".
                emitPlaces(integerSlot == 0 ? std::max(place, integerCount - 1) : place, place);
                ++integerSlot;
                break;
            }
            case Layout::Kind::DecimalPoint:
                // With no integer placeholder to carry them, the integer digits are written at the
                // point: 12.5 with ".00" prints "12.50".
                if (layout.integerPlaceholders == 0) {
                    emitPlaces(integerCount - 1, 0);
                }
                // The point disappears along with an empty fraction: 3 with "0.##" prints "3".
                if (!fraction.empty()) {
                    text += '.';
                }
                break;
            case Layout::Kind::FractionDigit:
                if (fractionSlot < fraction.size()) {
                    text += fraction[fractionSlot];
                }
                ++fractionSlot;
                break;
            case Layout::Kind::Text:
                text += token.text;
                break;
        }
    }
    return text;
}

// Splits on ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    // The pieces are views into the caller's format and must not outlive it. There is at least
    // one, possibly empty, so index 0 is valid.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '\'' || ch == '"') {
            const std::size_t close = format.find(ch, i + 1);
            // An unclosed quote swallows the rest; ParseSection reports it if that section is the
            // one used.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (ch == '\\') {
            ++i;
        } else if (ch == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Matches one letter plus at most two digits, such as "N" or "F2". Short literals of that shape
// are caught as well and need quoting.
bool IsStandardFormat(std::string_view format) {
    const auto isLetter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); };
    if (format.empty() || format.size() > 3 || !isLetter(format.front())) {
        return false;
    }
    for (char ch : format.substr(1)) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

// Two renderings are held because they use different precision: for 0.1 + 0.2 the general text is
// "0.30000000000000004" while the custom digits are just "3".
struct Operand {
    Decimal digits;        // What custom formats round.
    std::string general;   // The bare "{0}" text.
    std::string special;   // Set for NaN and infinities, which ignore any format.
};

std::string FormatCustom(std::string_view format, const Operand& operand) {
    // Tested before the special values, so NaN with "F2" throws as well.
    if (IsStandardFormat(format)) {
        Malformed("standard formats are not supported", format);
    }
    if (!operand.special.empty()) {
        return operand.special;
    }
    const std::vector<std::string_view> sections = SplitSections(format);
    // A missing or empty section falls back to the first, which then shows the sign itself.
    const auto pick = [&sections](std::size_t wanted) {
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    };
    const Decimal& number = operand.digits;
    std::size_t section = pick(number.digits.empty() ? 2 : (number.negative ? 1 : 0));
    Layout layout = ParseSection(sections[section], format);
    Decimal rounded = number;
    rounded.exponent += layout.exponentShift;
    Round(rounded, layout.fractionPlaceholders, Rounding::HalfAwayFromZero);
    // The section was chosen from the unrounded value. If rounding leaves zero, the zero section
    // takes over, or the first one in its absence: -0.004 with "0.00;(0.00)" prints "0.00", not
    // "(0.00)".
    if (rounded.digits.empty() && pick(2) != section) {
        section = pick(2);
        layout = ParseSection(sections[section], format);
    }
    // A negative section supplies its own sign, so -5 with "0;(0)" prints "(5)"; only the first
    // section gets an automatic minus.
    const bool withSign = rounded.negative && section == 0 && !rounded.digits.empty();
    return Render(rounded, layout, withSign);
}

int ParseInteger(std::string_view text, std::string_view pattern) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed, so "1x" fails, as do an empty string and a number too
    // large for int.
    if (text.empty() || error != std::errc() || ptr != end) {
        Malformed("bad item", pattern);
    }
    return value;
}

// One "{index[,alignment][:format]}" item, without its braces.
std::string FormatItem(std::string_view item, const Operand& operand, std::string_view pattern) {
    // Only the first colon separates; later ones belong to the format, so "{0:0:00}" prints 125 as
    // "1:25".
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    // Just the head is searched, which keeps a grouping comma in the format from being read as an
    // alignment.
    const std::size_t comma = head.find(',');
    if (ParseInteger(head.substr(0, comma), pattern) != 0) {
        Malformed("only argument 0 exists", pattern);
    }
    const int alignment = comma == std::string_view::npos ? 0 : ParseInteger(head.substr(comma + 1), pattern);
    const std::string_view format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);

    std::string text = format.empty() ? operand.general : FormatCustom(format, operand);
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    // Alignment only pads; longer text is never cut.
    if (text.size() < width) {
        const std::string padding(width - text.size(), ' ');
        text = alignment > 0 ? padding + text : text + padding;
    }
    return text;
}

std::string Compose(std::string_view pattern, const Operand& operand) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == ch;
        if (ch == '{' && !doubled) {
            // The first '}' ends the item, even one inside a quoted literal of the format.
            const std::size_t close = pattern.find('}', i + 1);
            const std::string_view item = pattern.substr(i + 1, close - i - 1);
            // When no brace was found, the item is simply the rest of the pattern, because substr
            // clamps its length; the test can therefore follow it.
            if (close == std::string_view::npos || item.find('{') != std::string_view::npos) {
                Malformed("unclosed '{'", pattern);
            }
            text += FormatItem(item, operand, pattern);
            i = close;
        } else if (ch == '}' && !doubled) {
            Malformed("unmatched '}'", pattern);
        } else {
            text += ch;
            // Only doubled braces collapse; other repeated characters are copied one at a time.
            i += doubled && (ch == '{' || ch == '}') ? 1 : 0;
        }
    }
    return text;
}

// T stays float for floats, so the shortest text is judged at float precision. NaN and infinities
// are sorted out first because ToDecimal requires a finite value.
template <typename T>
Operand MakeOperand(T value, int customDigits, int exponentLimit) {
    Operand operand;
    if (std::isnan(value)) {
        operand.special = "NaN";
    } else if (std::isinf(value)) {
        operand.special = value < 0 ? "-Infinity" : "Infinity";
    }
    if (operand.special.empty()) {
        operand.digits = ToDecimal(value, customDigits);
        operand.general = GeneralText(ToShortestDecimal(value), exponentLimit);
    } else {
        operand.general = operand.special;
    }
    return operand;
}

void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > kMaxRoundingDecimals) {
        throw std::out_of_range("decimals must be in [0, 15]");
    }
}

}  // namespace

std::string NumberFormat::Format(std::string_view pattern, double value) {
    return Compose(pattern, MakeOperand(value, kDoubleCustomDigits, kDoubleGeneralExponentLimit));
}

std::string NumberFormat::Format(std::string_view pattern, float value) {
    return Compose(pattern, MakeOperand(value, kFloatCustomDigits, kFloatGeneralExponentLimit));
}

// The digits come straight from the integer, so all 20 digits of a large 64-bit value survive, and
// the general text never switches to exponent form.
std::string NumberFormat::FormatInteger(std::string_view pattern, bool negative, std::uint64_t magnitude) {
    Operand operand;
    operand.digits.negative = negative;
    operand.digits.digits = std::to_string(magnitude);
    operand.digits.exponent = static_cast<int>(operand.digits.digits.size());
    Trim(operand.digits);
    operand.general = (negative && magnitude != 0 ? "-" : "") + std::to_string(magnitude);
    return Compose(pattern, operand);
}

double NumberFormat::RoundHalfEven(double value, int decimals) {
    CheckDecimals(decimals);
    if (!std::isfinite(value)) {
        return value;
    }
    Decimal number = ToDecimal(value, kDoubleCustomDigits);
    Round(number, decimals, Rounding::HalfEven);
    // A result of zero keeps the input's sign: -0.04 to one decimal returns -0.0.
    if (number.digits.empty()) {
        return std::copysign(0.0, value);
    }
    // Rewrites 0.d1d2 as a whole number with an exponent: "24" with exponent 1 becomes "24e-1".
    // Parsing that text gives the double nearest to 2.4, without the extra error of scaling by
    // powers of ten.
    const int exponent = number.exponent - static_cast<int>(number.digits.size());
    const std::string text = number.digits + 'e' + std::to_string(exponent);
    double magnitude = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return number.negative ? -magnitude : magnitude;
}

std::string NumberFormat::FixedHalfEven(double value, int decimals) {
    CheckDecimals(decimals);
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    Decimal number = ToDecimal(value, kDoubleCustomDigits);
    Round(number, decimals, Rounding::HalfEven);
    // One '0' per decimal makes the minimum equal the placeholder count, so Render pads and never
    // trims: 2.5 to three decimals prints "2.500".
    const std::string format = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    return Render(number, ParseSection(format, format), number.negative && !number.digits.empty());
}

}  // namespace Engine
