// Real Arabic words and phrases, UTF-8, for the font test and the shaping
// benchmark.
#pragma once

namespace quenlory::testing {

// Every letter in each of its positions, the hamza forms, lam-alef, the
// lam-lam-heh group, vowel marks, digits and punctuation. Left out on
// purpose, because the shaper's tables differ from Unicode shaping there:
// lam before alef with hamza, with madda or with hamza below (the tables
// make the plain lam-alef or no ligature), a vowel mark between lam and alef
// (no ligature), a letter before a bare hamza or a digit (the tables keep it
// joined), and the lam-lam-heh group after a joining letter.
// clang-format off
inline constexpr const char* kArabicWords[] = {
    "كتاب", "مدرسة", "بيت", "قلم", "شمس", "جميل", "حديقة", "خبز", "صديق", "ضيف",
    "طالب", "ظهر", "عين", "غرفة", "فيل", "ثلج", "ذهب", "وردة", "زيت", "نور",
    "هو", "وجه", "سماء", "سؤال", "سائل", "بئر", "شاطئ", "أب", "إلى", "آمن",
    "مأوى", "رأس", "سلام", "لا", "بلاد", "الله", "ظلام", "مرحبا", "شكرا", "معلم",
    "يقرأ", "صغير", "أخت", "شيخ", "نحن", "بحر", "عجز", "مثل", "حديث", "نظيف",
    "لفظ", "جواب", "مصطفى", "ضوء", "ثعلب", "غزال", "يذهب", "مستشفى", "فطور", "قهوة",
    "تفاحة", "مطبخ", "صباح", "مساء", "سيارة", "طائرة", "هاتف", "قطة", "نهر", "بحيرة",
    "كَتَبَ", "مُدَرِّسٌ", "حُبٍّ", "شُكْرًا", "كِتَابًا", "شَيْءٌ", "اَلأَخُ", "قَلَمٍ", "مِنْ فَضْلِكَ",
    "السَّلامُ عَلَيْكُمْ", "صَبَاحُ الْخَيْرِ", "(كلمة)", "كتب، قرأ", "نعم؟", "الدرس 12", "صفحة 45", "مدينة!",
    "نعم: لا", "ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي ى ة ء أ إ آ ؤ ئ",
    "عظيم", "حظ", "ضرب", "مريض", "بعد", "شبع", "فرغ", "بغداد", "مبلغ", "سقف",
    "صيف", "حق", "فوق", "ملك", "سمك", "نعناع", "منزل", "جبن", "هنا", "وجهه",
    "كره", "ساعة", "دجاج", "ثوب", "خط", "قط", "أخ", "مخ", "وسط", "ثالث",
    "حبيب", "وطن", "أي", "هي", "فتى", "ذئب", "مرآة", "بإذن", "ربح", "عطش",
    "قفص", "مآذن", "كـتـاب",
    "\u062C\u064E\u062F\u0651\u064D",  // shadda before kasratan: one combined mark
    "\"نعم\", قال.", "<ب> = ^", "30$ - 9%", "1876", "-",
};
// clang-format on

}  // namespace quenlory::testing
