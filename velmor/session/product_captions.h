// The courseware's Arabic captions, keyboard-encoded (Arabic 101) for shaping.
#pragma once

namespace quenlory::velmor {

// "العربية للناطقين بغيرها": Arabic for speakers of other languages.
inline constexpr const char* kProductName = "hguvfdm ggkh'rdk fydvih";
// "معهد تعليم اللغة العربية": the institute that made the course.
inline constexpr const char* kInstituteName = "lui] jugdl hggym hguvfdm";
// "جامعة كوينلوري": its university.
inline constexpr const char* kUniversityName = "[hlum ;,dkg,vd";
// "حقوق محفوظة": rights reserved.
inline constexpr const char* kRightsNotice = "pr,r lpt,/m";
// "أحمد سليم": the author named on the lesson index.
inline constexpr const char* kAuthorName = "Hpl] sgdl";

// The product's Latin name, as the installer and launcher call it.
inline constexpr const char* kProductNameLatin = "Tavenmoor 4";

// The product name in Windows-1256, for window captions.
inline constexpr const char* kProductNameAnsi =
    "\xC7\xE1\xDA\xD1\xC8\xED\xC9 \xE1\xE1\xE4\xC7\xD8\xDE\xED\xE4 \xC8\xDB\xED\xD1\xE5\xC7";

}  // namespace quenlory::velmor
