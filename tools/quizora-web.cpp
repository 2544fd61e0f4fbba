// quizora-web OUTDIR: writes the built-in catalogue as a static site: OUTDIR/index.html with
// the three pages of titles and OUTDIR/KEY.html for each test. Every page is self-contained
// and runs quizora's rules compiled to WebAssembly; it works from file:// and any host.
#include "library/BuiltInTest.h"
#include "CataloguePage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace {

constexpr const char kUsage[] = "Использование: quizora-web ПАПКА\n"
                                "Записывает в ПАПКУ каталог встроенных тестов как веб-страницы: index.html и по\n"
                                "странице на каждый тест.\n";

// Writes through a temporary file beside the page, so a failed write leaves an old page whole.
bool writePage(const std::filesystem::path &path, const std::string &page)
{
    const std::filesystem::path temporary = path.string() + ".new";
    std::FILE *file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        std::cerr << "quizora-web: не удалось создать «" << temporary.string() << "»: " << std::strerror(errno) << "\n";
        return false;
    }
    bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::cerr << "quizora-web: не удалось записать «" << path.string() << "»\n";
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "quizora-web: укажите одну папку\n" << kUsage;
        return 2;
    }
    if (!web::cataloguePagesAvailable()) {
        std::cerr << "quizora-web: эта сборка не делает веб-страниц: при сборке не было em++ (emscripten)\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        std::cerr << "quizora-web: папку «" << folder.string() << "» не удалось создать\n";
        return 2;
    }
    if (!writePage(folder / "index.html", web::cataloguePage("index")))
        return 2;
    for (const quizora::BuiltInTest *test : quizora::builtInTests()) {
        const std::string key(test->definition.key);
        if (!writePage(folder / (key + ".html"), web::cataloguePage(key)))
            return 2;
    }
    return 0;
}
