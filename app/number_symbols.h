#pragma once

// The characters a locale writes numbers with, as the entry field shows and
// reads them. The window takes them from the system locale; the defaults are
// those of the C locale.
struct NumberSymbols {
    char32_t decimalSeparator = U'.';
    char32_t groupSeparator = U',';
    // How many digits the group next to the decimal separator holds, and
    // each group before it: three and three in most locales, three and two
    // in India's ("1,00,000").
    int lastGroupSize = 3;
    int otherGroupSize = 3;
};
