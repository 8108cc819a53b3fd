#ifndef ADMIN_LIBRARY_LIBRARYADMINKEYS_H
#define ADMIN_LIBRARY_LIBRARYADMINKEYS_H

// The admin keys of the library's pages and forms, and of what they ask
// the main window for.
namespace LibraryAdminKey {

constexpr int libraryPage = 30;
constexpr int questionEditor = 31;
constexpr int categoryPage = 32;
constexpr int questionListPage = 46;
// A single drill of one library question.
constexpr int singleDrill = 48;
constexpr int questionPicker = 81;

} // namespace LibraryAdminKey

#endif // ADMIN_LIBRARY_LIBRARYADMINKEYS_H
