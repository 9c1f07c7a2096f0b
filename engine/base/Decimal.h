#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A finite number as decimal digits, on which the formatter rounds. Rounding the binary value
/// would turn 1.05f, which is stored as 1.04999995, into "1.0".
class Decimal {
public:
    explicit Decimal(std::int64_t number);
    Decimal(double number, int significantDigits);

    /// The styles are described in Format.h.
    std::string ToText(std::string_view style) const;

private:
    struct Picture;

    bool IsZero() const { return _digits.empty(); }
    char DigitAt(int position) const;
    Decimal Rounded(int decimals) const;
    void TrimZeros();
    std::string WholeDigits(int minimumCount) const;
    std::string FractionDigits(int minimumCount) const;
    std::string InShortestForm() const;
    std::string InSections(std::string_view style) const;
    std::string InPicture(const Picture& picture) const;

    /// Without zeros at either end.
    std::string _digits;
    /// How many digits stand before the point; may lie outside `_digits` on either side.
    int _point = 0;
    int _significantDigits = 19;
    bool _isNegative = false;
};

} // namespace Engine
