// Arbitrary bytes, as a test file made from them and as a test file as they are: the check
// and the reachable totals give what their first, plain forms (autotests/tsttool/reference)
// give, read from memory and from a file, and a record's stray bytes are told alike.
#include "FuzzSupport.h"
#include "authoring/Image.h"
#include "reference/RandomTests.h"
#include "reference/ReferenceCheck.h"

#include <cstdint>
#include <string>

namespace {

using fuzzing::require;

// Deals the fuzz input out one byte per call to the random test generator. Once the input is used
// up it gives zeros for good, so an input of any length, even an empty one, is enough and nothing
// is read past its end. It keeps only the pointer, so the data must outlive it.
class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t operator()() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Diagnostics must agree in order as well as content. The sizes are compared first, which keeps
// the index into b in range.
bool same(const tsttool::CheckOutcome &a, const tsttool::CheckOutcome &b)
{
    if (a.report != b.report || a.diagnostics.size() != b.diagnostics.size())
        return false;
    for (std::size_t i = 0; i < a.diagnostics.size(); ++i) {
        const tsttool::Diagnostic &x = a.diagnostics[i];
        const tsttool::Diagnostic &y = b.diagnostics[i];
        if (x.severity != y.severity || x.message != y.message || x.place.line != y.place.line
            || x.place.column != y.place.column || x.place.record != y.place.record)
            return false;
    }
    return true;
}

void compare(const std::string &file)
{
    const tsttool::TestImage image = tsttool::decodeImage(file);
    const tsttool::CheckOutcome expected = tsttool::reference::checkTest(image);
    require(same(tsttool::checkTest(image), expected), "the check differs from the reference");
    // Must come before the open below: the scratch file is shared by all runs and still holds the
    // previous input until it is rewritten.
    fuzzing::ScratchFile::get().write(file.data(), file.size());
    std::string problem;
    const std::optional<tsttool::TestImage> opened = tsttool::TestImage::open(fuzzing::ScratchFile::get().path(), &problem);
    require(opened.has_value(), "the scratch file does not open");
    require(same(tsttool::checkTest(*opened), expected), "the check of the file differs from the reference");
    const auto reach = tsttool::reachOfTest(image);
    const auto plain = tsttool::reference::reachOfTest(image);
    require(reach->answered == plain->answered && reach->possible == plain->possible && reach->saturates == plain->saturates,
            "the reachable totals differ from the reference");
    for (const tsttool::ImageRecord &r : image.records) {
        // Records are numbered from 1, so with 800-byte records number 2 starts at byte 800. In a
        // file of 1000 bytes substr cuts that record to the 200 bytes present.
        const std::size_t at = static_cast<std::size_t>(r.number - 1) * mentrix::kRecordSize;
        const std::string_view bytes = std::string_view(file).substr(at, mentrix::kRecordSize);
        require(r.freeBytesUsed == tsttool::reference::freeBytesUsed(bytes), "stray bytes told otherwise than by the reference");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte picks the form: 8 takes the rest as the file itself, 9 goes to the generator.
    // The raw form drops this byte, while the generator gets it as its first draw.
    if (size > 0 && data[0] % 4 == 0) {
        compare(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
        return 0;
    }
    Bytes next(data, size);
    compare(tsttool::reference::randomTestFile(next, 64));
    return 0;
}
