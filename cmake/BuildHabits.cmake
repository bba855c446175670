# How every build is made: warnings as errors on request, hardened programs, and a `format` target.

# scripts/test.sh turns MRV_WERROR on for every build it makes, so a warning stops the test command; a
# user's build with a newer compiler that warns more still builds.
if(MRV_WERROR)
  add_compile_options(-Werror)
endif()

# The hardening Debian builds its packages with: position-independent programs, full RELRO with
# immediate binding, checked buffer functions and stack protection. The sanitizer and fuzz builds
# bring their own instrumentation and are left alone.
if(NOT MRV_SANITIZE)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:-z,relro,-z,now)
  add_compile_options(-fstack-protector-strong)
  # Only optimised code can be checked; a compiler that sets its own level is overridden, not warned.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# `cmake --build build --target format` formats every C++ file of the repository as .clang-format says
# (scripts/test.sh checks it with --dry-run --Werror).
find_program(MRV_CLANG_FORMAT clang-format)
if(MRV_CLANG_FORMAT)
  add_custom_target(format
    COMMAND sh -c "git ls-files -z '*.cpp' '*.h' | xargs -0 '${MRV_CLANG_FORMAT}' -i"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Formatting every C++ file with ${MRV_CLANG_FORMAT}"
    VERBATIM)
else()
  add_custom_target(format
    COMMAND ${CMAKE_COMMAND} -E echo "clang-format is not installed (scripts/install-deps.sh test installs it)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
