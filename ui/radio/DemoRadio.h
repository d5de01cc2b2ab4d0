// The demonstration radio of `tq380 --demo`: the virtual radio, paced as a
// 9600 bit/s line, on a pseudo-terminal of its own and a thread of its own,
// holding a few channels, so that every radio command can be tried without a
// radio or a cable.
#pragma once

#include "core/Image.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tq::emulator {
class VirtualRadio;
}

namespace tq::ui {

class DemoRadio {
public:
    // The radio running, or nothing with error saying why.
    static std::unique_ptr<DemoRadio> Start(QString& error);
    // False in a build without the virtual radio, where Start always fails.
    static bool Available();
    ~DemoRadio();
    DemoRadio(const DemoRadio&) = delete;
    DemoRadio& operator=(const DemoRadio&) = delete;

    // The device the program opens to talk to it.
    QString Device() const;
    emulator::VirtualRadio& Radio() { return *radio_; }

private:
    DemoRadio() = default;

    QTemporaryDir folder_; // holds the link to the terminal
    std::unique_ptr<emulator::VirtualRadio> radio_;
};

// What the demonstration radio holds at start: a new image of the T variant
// with a handful of channels and two dialer memories.
Image DemoImage();

} // namespace tq::ui
