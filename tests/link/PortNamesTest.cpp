// Which device each port number opens, and how a --port value is read.
#include "link/PortNames.h"

#include <gtest/gtest.h>

namespace tq::link {
namespace {

// Maps port numbers 1 to 14 to device paths and back, and turns a port argument into a path.
// Numbers 1 to 4 are ttyUSB, 5 to 8 ttyACM and 9 to 14 ttyS devices, and the list of choices must
// agree with that mapping.
TEST(PortNames, EachNumberOpensOneDeviceAndBack) {
    const std::pair<int, const char*> table[] = {
        {1, "/dev/ttyUSB0"}, {4, "/dev/ttyUSB3"}, {5, "/dev/ttyACM0"},
        {8, "/dev/ttyACM3"}, {9, "/dev/ttyS0"},   {14, "/dev/ttyS5"},
    };
    for (const auto& [number, device] : table) {
        EXPECT_EQ(DeviceForPortNumber(number), device) << number;
        EXPECT_EQ(PortNumberForDevice(device), number) << device;
    }
    // A number outside the range gives an empty path, and an unlisted device gives 0, which is no
    // port number.
    EXPECT_EQ(DeviceForPortNumber(0), "");
    EXPECT_EQ(DeviceForPortNumber(15), "");
    EXPECT_EQ(PortNumberForDevice("/dev/ttyUSB4"), 0);

    const auto choices = ListPortChoices();
    ASSERT_EQ(choices.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(choices[static_cast<size_t>(i)].number, i + 1);
        EXPECT_EQ(choices[static_cast<size_t>(i)].device, DeviceForPortNumber(i + 1));
    }
}

TEST(PortNames, PortArgumentIsAComNumberOrAPath) {
    EXPECT_EQ(ResolvePortArgument("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(ResolvePortArgument("com14"), "/dev/ttyS5");
    // A COM name whose number is out of range is an error, while COMX has no number and passes
    // through as a path.
    EXPECT_EQ(ResolvePortArgument("COM15"), std::nullopt);
    EXPECT_EQ(ResolvePortArgument("COM0"), std::nullopt);
    EXPECT_EQ(ResolvePortArgument("/dev/ttyUSB7"), "/dev/ttyUSB7");
    EXPECT_EQ(ResolvePortArgument("COMX"), "COMX");
    EXPECT_EQ(ResolvePortArgument("./radio"), "./radio");
}

} // namespace
} // namespace tq::link
