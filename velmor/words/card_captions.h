// The word card's row captions: the Arabic (keyboard-encoded, via ShapeArabic)
// and the English beside it. A page reset shows a noun's rows, a kind code its own.
#pragma once

#include <array>

namespace quenlory::velmor::card_captions {

struct RowCaption {
  const char* arabic;
  const char* english;
};

// Row 1 never changes with the kind code.
inline constexpr RowCaption kWordTypeRow = {" rslih", "Word Type"};
inline constexpr const char* kWordType = kWordTypeRow.arabic;

inline constexpr RowCaption kDual = {" lekhih", "Dual"};
inline constexpr RowCaption kPlural = {" [luih", "Plural"};
inline constexpr RowCaption kFeminine = {" lckeih", "Feminine"};
inline constexpr RowCaption kMasculine = {" l`;vih", "Masculine"};
inline constexpr RowCaption kPast = {" lhqdih", "Past"};
inline constexpr RowCaption kPresent = {" lqhvuih", "Present"};
inline constexpr RowCaption kImperative = {" hlvih", "Imperative"};
inline constexpr RowCaption kMasdar = {" lw]vih", "Verbal noun"};

// The captions of rows 2 to 4.
using RowCaptions = std::array<RowCaption, 3>;

// A noun's rows, as a new page shows them.
inline constexpr RowCaptions kNounRows = {kDual, kPlural, kFeminine};

}  // namespace quenlory::velmor::card_captions
