// Any odds text and any stake text give a price, empty results or the input
// error: never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/frm_main.h"
#include "base/numbers.h"
#include "engine/odds.h"
#include "app/null_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // oddsValue takes the slot number, so the text is tried in each of the six slots; a
    // CalcFailure is an accepted outcome.
    for (int slot = 1; slot <= 6; ++slot) {
        try {
            pennant::oddsValue(text, slot);
        } catch (const pennant::CalcFailure&) {
        }
    }
    pennant::readLeading(text);
    pennant::readWhole(text);

    // The project and platform outlive each run; only the model is made afresh.
    static pennant::Project project;
    static pennant::NullPlatform platform;
    pennant::FrmMain m(project, platform);
    m.loadDefaults();
    // Text before the first newline is typed as every row's odds and the rest becomes the stake;
    // with no newline the whole text is used for both.
    std::size_t cut = text.find('\n');
    m.setCombo7("Lucky 63");
    for (int i = 0; i < 6; ++i) {
        m.typeOdds(i, text.substr(0, cut));
        m.row[i].result = pennant::Result::Win;
    }
    m.setCombo8(cut == std::string::npos ? text : text.substr(cut + 1));
    m.Main();
    return 0;
}
