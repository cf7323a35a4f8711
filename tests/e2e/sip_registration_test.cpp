// Registration of the SIP line at kamailio: digest authentication, renewal
// before the expiry, removal on stop; a refused and an unreachable registrar
// are reported once and tried again.

#include "tests/e2e/sip_harness.h"

namespace parlavo::e2e {
namespace {

using SipRegistrationTest = SipE2eTest;

// kamailio grants two seconds of the minute asked for.
TEST_F(SipRegistrationTest, RegistersWithDigestAuthenticationRenewsBeforeExpiryAndUnregistersOnStop) {
  proxy_->Stop();
  ASSERT_TRUE(proxy_->Start(kSipPassword, proxy_->Port(), 2));
  StartRegistered();
  // kamailio stores only authenticated registrations; each renewal is one more.
  EXPECT_TRUE(proxy_->WaitForEvents("REGISTER", 3, 8s)) << proxy_->Log();
  EXPECT_TRUE(proxy_->Events("REFUSED").empty());
  ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
  EXPECT_TRUE(WaitUntil(
      [&] {
        const auto registers = proxy_->Events("REGISTER");
        return !registers.empty() && Field(registers.back(), "contact").find("expires=0") != std::string::npos;
      },
      3s))
      << "no removal of the registration on stop\n"
      << proxy_->Log();
}

TEST_F(SipRegistrationTest, RefusedRegistrationIsReportedOnceAndTriedAgain) {
  ASSERT_EQ(0, SetSipPassword("wrong", Data("")));
  StartDaemon();
  ASSERT_TRUE(WaitUntil([&] { return Output("parlavod.err").find("refused") != std::string::npos; }, 15s))
      << Output("parlavod.err") << proxy_->Log();
  // Tried again after the report, which is not repeated.
  ASSERT_TRUE(proxy_->WaitForEvents("REFUSED", proxy_->Events("REFUSED").size() + 1, 15s)) << proxy_->Log();
  const std::string output = Output("parlavod.err") + Output("parlavod.out");
  EXPECT_EQ(1u, Count(output, "SIPAPI: The registrar")) << output;
  EXPECT_NE(std::string::npos, output.find("refused the registration of parlavo")) << output;
  EXPECT_EQ(std::string::npos, output.find("wrong")) << "the password is never shown";
  EXPECT_TRUE(proxy_->Events("REGISTER").empty());
}

// Nothing listens at the registrar's port until kamailio starts there. Over
// TCP the refused connection shows at once (over UDP only the transaction's
// time-out of 32 s would).
TEST_F(SipRegistrationTest, UnreachableRegistrarIsReportedOnceAndRegistersWhenItComesUp) {
  Config({{"sip_transport", "tcp"}});
  proxy_->Stop();
  ASSERT_EQ(0, SetSipPassword(kSipPassword, Data("")));
  StartDaemon();
  ASSERT_TRUE(WaitUntil([&] { return Output("parlavod.err").find("cannot be reached") != std::string::npos; }, 10s))
      << Output("parlavod.err") << Output("parlavod.out");
  ASSERT_TRUE(proxy_->Start(kSipPassword, proxy_->Port()));
  EXPECT_TRUE(proxy_->WaitForEvents("REGISTER", 1, 20s)) << Output("parlavod.err") << proxy_->Log();
  EXPECT_EQ(1u, Count(Output("parlavod.err"), "cannot be reached")) << Output("parlavod.err");
}

}  // namespace
}  // namespace parlavo::e2e
