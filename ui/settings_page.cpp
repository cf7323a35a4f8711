// Gives the page base a source file, so its meta object is built into the library.
#include "ui/settings_page.h"
