#pragma once
// libre's headers for C++: the configuration its headers expect (C99 integer
// types and bool from the system), and without its min/max macros, which
// would replace std::min and std::max. Included by the back end's .cpp
// files only. libre here is built with OpenSSL (USE_OPENSSL).

#ifndef HAVE_INTTYPES_H
#define HAVE_INTTYPES_H 1
#endif
#ifndef HAVE_STDBOOL_H
#define HAVE_STDBOOL_H 1
#endif
#ifndef USE_OPENSSL
#define USE_OPENSSL 1  // the Debian build uses OpenSSL: its TLS context is reachable
#endif
#include <re.h>
#undef min
#undef max
