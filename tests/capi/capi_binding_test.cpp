// Binding the CAPI library at run time, with the real dynamic loader.

#include "capi/capi_binding.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "backends/choose_line.h"
#include "config/config_store.h"
#include "tests/support/temp_dir.h"

namespace parlavo::capi {
namespace {

TEST(CapiBinding, MissingLibraryFailsWithItsName) {
  const BindResult result = BindCapiLibrary("libparlavo-no-such-capi.so");
  EXPECT_FALSE(result.api);
  EXPECT_EQ(result.report, "ISDNAPI: Unable to load libparlavo-no-such-capi.so!\nShutting down.");
}

// A library without the entry points is reported line by line and never called.
TEST(CapiBinding, MissingEntryPointFailsTheBinding) {
  const BindResult result = BindCapiLibrary("libm.so.6");
  EXPECT_FALSE(result.api);
  EXPECT_EQ(result.report.rfind("\r\nISDNAPI: libm.so.6 loaded!\r\nAPI_REGISTER_20          gets address: 0\r\n", 0),
            0u)
      << result.report;
  EXPECT_NE(result.report.find("capi20_register"), std::string::npos);
  EXPECT_EQ(result.report.find("API_RELEASE_20"), std::string::npos);
}

// libcapi20 with no CAPI configured (a HOME without .capi20rc, no kernel
// device): every entry point resolves, and CAPI reports itself not installed.
TEST(CapiBinding, RealLibraryWithoutCapiReportsNotInstalled) {
  parlavo::test::TempWorkDir home;
  const char* previous = getenv("HOME");
  const std::string saved = previous ? previous : "";
  setenv("HOME", home.path().c_str(), 1);
  home.Write(".capi20rc", "TRACELEVEL 0\n");
  const BindResult result = BindCapiLibrary("libcapi20.so.3");
  setenv("HOME", saved.c_str(), 1);
  EXPECT_FALSE(result.api);
  EXPECT_EQ(result.report.rfind("\r\nISDNAPI: libcapi20.so.3 loaded!\r\nAPI_REGISTER_20          gets address: ", 0),
            0u);
  for (const char* name : {"API_RELEASE_20 ", "API_PUT_MESSAGE_20 ", "API_GET_MESSAGE_20 ", "API_WAIT_FOR_SIGNAL_20 ",
                           "API_GET_MANUFACTURER_20 ", "API_GET_VERSION_20 ", "API_GET_SERIAL_NUMBER_20 ",
                           "API_GET_PROFILE_20 ", "API_INSTALLED_20 "})
    EXPECT_NE(result.report.find(name), std::string::npos) << name;
  EXPECT_EQ(result.report.find("gets address: 0\r\n"), std::string::npos);
  EXPECT_NE(result.report.find("ISDNAPI: API_INSTALLED() returns 'CAPI NOT INSTALLED'\r\n"), std::string::npos);
}

TEST(ChooseLineDriver, ComDeviceChoosesTheBackEnd) {
  EXPECT_NE(backends::ChooseLineDriver(0), nullptr);
  EXPECT_NE(backends::ChooseLineDriver(2), nullptr);
  EXPECT_EQ(backends::ChooseLineDriver(1), nullptr);
  EXPECT_EQ(backends::ChooseLineDriver(7), nullptr);

  // The modem back end; with a search range from 2 to 1 it probes no port.
  parlavo::test::TempWorkDir dir;
  config::CfgWrite(config::keys::kModemSearchFromCom, 2);
  config::CfgWrite(config::keys::kModemSearchToCom, 1);
  auto modem = backends::ChooseLineDriver(3);
  ASSERT_NE(modem, nullptr);
  std::string fatal;
  EXPECT_NE(modem->LineOpen([&](int code, const void* text) {
    if (code == engine::EV_FATAL) fatal = static_cast<const char*>(text);
  }),
            0);
  EXPECT_EQ(fatal, "COMAPI: Unable to detect Modem or Ta!\nShutting down.");
}

}  // namespace
}  // namespace parlavo::capi
