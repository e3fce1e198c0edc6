// The main of every test program: GoogleTest's, and a check at each test's end that the log writes to its default
// sink again. A sink left installed takes the lines of whatever test runs next, which shows only in some orders.
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/log_query.h"

namespace {

class LogSinkCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (!base::log::sink_installed()) return;
        base::log::set_sink(nullptr);
        ADD_FAILURE() << "the test left its log sink installed; put the default back (test_support::ScopedLogSink)";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, so that it runs before the printer reports the test's end.
    testing::UnitTest::GetInstance()->listeners().Append(new LogSinkCheck);
    return RUN_ALL_TESTS();
}
