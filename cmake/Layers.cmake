# The layers of the suite, which the build holds each library to:
#
#   rules     plain values only: no windows.h, no window layer
#   base      common/base and each tool's store: the platform, no windows
#   ui        common/ui: forms, prompts and pickers
#   testing   common/testing: the driver and the test doubles
#
# A window-layer header included below the window layer stops the build
# (common/ui/WindowLayer.h), and so does windows.h in rules.

# Code that lies below the window layer.
function(suite_below_window_layer target)
  target_compile_definitions(${target} PRIVATE SUITE_BELOW_WINDOW_LAYER)
endfunction()

# Code on plain values: also no windows.h.
function(suite_plain_rules target)
  suite_below_window_layer(${target})
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plain)
endfunction()
