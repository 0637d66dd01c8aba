// Every test binary runs headless and silent whatever started it: message boxes print instead of
// waiting for a person, and OpenAL plays into nothing. Set before main, so before any manager starts.
#include <cstdlib>

namespace
{
struct TestEnvironment
{
    TestEnvironment()
    {
        setenv("QRV_HEADLESS", "1", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};
const TestEnvironment gTestEnvironment;
}
