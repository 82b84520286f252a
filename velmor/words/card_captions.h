// The word card's row captions, keyboard-encoded Arabic shown through
// ShapeArabic: the page reset sets the first four, a word's kind code the
// others.
#pragma once

namespace quenlory::velmor::card_captions {

inline constexpr const char* kWordType = " rslih";
inline constexpr const char* kDual = " lekhih";
inline constexpr const char* kPlural = " [luih";
inline constexpr const char* kFeminine = " lckeih";
inline constexpr const char* kMasculinePlural = " l`;vih";
inline constexpr const char* kPast = " lhqdih";
inline constexpr const char* kPresent = " lqhvuih";
inline constexpr const char* kImperative = " hlvih";
inline constexpr const char* kMasdar = " lw]vih";

}  // namespace quenlory::velmor::card_captions
