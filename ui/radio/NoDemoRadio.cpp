// The demonstration radio of a build without the virtual radio (no POSIX
// pseudo-terminals): it never starts, and tq380 refuses --demo.
#include "ui/radio/DemoRadio.h"

namespace tq::emulator {
// Never made here; complete only so that the radio's pointer can be destroyed.
class VirtualRadio {};
} // namespace tq::emulator

namespace tq::ui {

bool DemoRadio::Available() {
    return false;
}

std::unique_ptr<DemoRadio> DemoRadio::Start(QString& error) {
    error = QStringLiteral("this build has no virtual radio");
    return nullptr;
}

DemoRadio::~DemoRadio() = default;

QString DemoRadio::Device() const {
    return {};
}

} // namespace tq::ui
