// Which device each port number opens, and how a --port value is read.
#include "link/PortNames.h"

#include <gtest/gtest.h>

namespace tq::link {
namespace {

// Every pair is checked in both directions. Zero stands for a device without a number, and an
// empty string for a number outside 1 to 14.
TEST(PortNames, EachNumberOpensOneDeviceAndBack) {
#ifdef _WIN32
    // On Windows each number is the port of that name.
    const std::pair<int, const char*> table[] = {{1, "COM1"}, {9, "COM9"}, {14, "COM14"}};
    EXPECT_EQ(PortNumberForDevice("com3"), 3);
    EXPECT_EQ(PortNumberForDevice("COM15"), 0);
#else
    // Three runs share the 14 numbers: ttyUSB from 1, ttyACM from 5 and ttyS from 9. The table
    // takes both ends of each run.
    const std::pair<int, const char*> table[] = {
        {1, "/dev/ttyUSB0"}, {4, "/dev/ttyUSB3"}, {5, "/dev/ttyACM0"},
        {8, "/dev/ttyACM3"}, {9, "/dev/ttyS0"},   {14, "/dev/ttyS5"},
    };
    // Counting on from ttyUSB3 would give 5, but that number belongs to ttyACM0, so the answer
    // must be 0.
    EXPECT_EQ(PortNumberForDevice("/dev/ttyUSB4"), 0);
#endif
    for (const auto& [number, device] : table) {
        EXPECT_EQ(DeviceForPortNumber(number), device) << number;
        EXPECT_EQ(PortNumberForDevice(device), number) << device;
    }
    EXPECT_EQ(DeviceForPortNumber(0), "");
    EXPECT_EQ(DeviceForPortNumber(15), "");

    const auto choices = ListPortChoices();
    // Asserted, because the loop below indexes 14 entries.
    ASSERT_EQ(choices.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(choices[static_cast<size_t>(i)].number, i + 1);
        EXPECT_EQ(choices[static_cast<size_t>(i)].device, DeviceForPortNumber(i + 1));
    }
}

TEST(PortNames, PortArgumentIsAComNumberOrAPath) {
#ifdef _WIN32
    EXPECT_EQ(ResolvePortArgument("com1"), "COM1");
    EXPECT_EQ(ResolvePortArgument("COM14"), "COM14");
    EXPECT_EQ(ResolvePortArgument("COM15"), "COM15"); // a USB cable's port is often above 14
#else
    EXPECT_EQ(ResolvePortArgument("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(ResolvePortArgument("com14"), "/dev/ttyS5");
    EXPECT_EQ(ResolvePortArgument("COM15"), std::nullopt);
#endif
    EXPECT_EQ(ResolvePortArgument("COM0"), std::nullopt);
    EXPECT_EQ(ResolvePortArgument("/dev/ttyUSB7"), "/dev/ttyUSB7");
    // No number follows COM, so the text passes through unchanged as a path, while COM0 is refused
    // on both platforms.
    EXPECT_EQ(ResolvePortArgument("COMX"), "COMX");
    EXPECT_EQ(ResolvePortArgument("./radio"), "./radio");
}

} // namespace
} // namespace tq::link
