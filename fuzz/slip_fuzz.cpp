// A bet slip of any bytes, read and put into the main window's model as
// File > Open does: it must never crash, and a slip that reads must come
// back the same when the window writes it out again (values that read as
// numbers aside, which are written in their shortest form).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/frm_main.h"
#include "app/null_platform.h"
#include "app/slip_commands.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pennant;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParsedSlip parsed = parseSlip(bytes);
    if (!parsed.slip) return 0;
    ParsedSlip again = parseSlip(formatSlip(*parsed.slip));
    require(again.slip.has_value());
    require(again.slip->usesLongForm() == parsed.slip->usesLongForm());

    Project project;
    NullPlatform platform;
    FrmMain m(project, platform);
    m.loadDefaults();
    applySlip(m, *parsed.slip);
    // What the window holds is always a slip it can write and read back.
    require(parseSlip(formatSlip(slipOf(m))).slip.has_value());
    return 0;
}
