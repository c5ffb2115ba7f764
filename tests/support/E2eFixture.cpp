/*
 * Names each test's folder after the process and the test, so that parallel runs stay apart, and
 * deletes it afterwards.
 */
#include "tests/support/E2eFixture.h"

#include <unistd.h>

#include <fstream>

E2eFixture::E2eFixture() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() / ("slime-e2e-" + std::to_string(::getpid()) + "-" +
                                                     test->test_suite_name() + "-" + test->name());
    // An earlier process with the same id may have left files behind.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
}

E2eFixture::~E2eFixture() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

ProcessRun E2eFixture::Headless(const std::string& args) const {
    return ProcessRun::Slime("--headless --data-dir " + dataDir().string() + " " + args);
}

nlohmann::json E2eFixture::Report(const std::string& name) const {
    std::ifstream in(_dir / name);
    return nlohmann::json::parse(in, nullptr, false);
}
