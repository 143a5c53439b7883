#pragma once

// The four sizes a digit cell comes in. The face of each class is drawn to exactly this width per
// digit and this height, so a cell of Keta digits is Keta x width pixels wide.
struct DigitSizeClass {
    int widthPerDigit;  // pixels (twips / 15)
    int cellHeight;     // pixels
    int fontPoints;     // the nominal type size the class was designed at
};

// Size class of a DegitSize value; every value other than 1 to 3 is class 0.
constexpr DigitSizeClass digitSizeClass(int degitSize) {
    switch (degitSize) {
        case 1:
            return {17, 26, 24};
        case 2:
            return {19, 29, 27};
        case 3:
            return {11, 15, 14};
        default:
            return {13, 20, 18};
    }
}

// The size class index actually drawn for a DegitSize value (0 to 3).
constexpr int normalisedDegitSize(int degitSize) {
    return degitSize >= 1 && degitSize <= 3 ? degitSize : 0;
}

// The number of positions actually drawn for a Keta value: 1 to 15 as they are, anything else 4.
constexpr int normalisedKeta(int keta) { return keta >= 1 && keta <= 15 ? keta : 4; }
