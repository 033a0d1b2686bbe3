# One place for the project's warning set, applied to every target we own.
# Definition structs declare their defaults at the field and are built with designated
# initializers that name only what differs, so omitted fields are intended: no warning.
function(plumora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  if(EMSCRIPTEN)
    # Its libc++ has the coroutine types only in std::experimental (platform/routine/routine.h).
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
  if(PLUMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
