// The template of a build made without em++: empty, so the page writers say they make no pages.
#include <cstddef>

#define WEB_SIZE_NAME(name) WEB_SIZE_NAME_(name)
#define WEB_SIZE_NAME_(name) name##Size

namespace web {

extern const char NO_PAGE_NAME[];
extern const std::size_t WEB_SIZE_NAME(NO_PAGE_NAME);
const char NO_PAGE_NAME[] = "";
const std::size_t WEB_SIZE_NAME(NO_PAGE_NAME) = 0;

}  // namespace web
