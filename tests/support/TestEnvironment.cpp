// The environment every test runs in, set before main: no message box may wait for a person, sound
// plays into OpenAL's null driver, and artifacts (screenshots, written files) go to the build folder.
#include <cstdlib>

namespace
{
const bool gTestEnvironmentSet = [] {
    setenv("QRV_HEADLESS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 0); // a test may pick another driver for a child process
    setenv("QRV_TEST_ARTIFACTS", QRV_TEST_ARTIFACTS_DIR, 0);
    return true;
}();
}
