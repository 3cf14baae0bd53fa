#pragma once
// The maker's web pages, opened from the Help menu, the about panel and the choosers.

namespace WebAddresses {

inline constexpr const char* kHome = "https://www.example.com/vantorra/";
inline constexpr const char* kForum = "https://www.example.com/vantorra/forum/";
inline constexpr const char* kContacts = "https://www.example.com/vantorra/contacts/";
inline constexpr const char* kFrequentlyAskedQuestions = "https://www.example.com/vantorra/faq/";

}  // namespace WebAddresses
