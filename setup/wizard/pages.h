#pragma once
// The seven pages of the setup wizard.

namespace parlavo::setup {

class SetupWizard;

// Creates the pages in their order and adds them to the wizard.
void AddPages(SetupWizard& wizard);

}  // namespace parlavo::setup
