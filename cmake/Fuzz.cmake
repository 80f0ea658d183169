# The fuzz targets (fuzz/); `make fuzz` runs them, `make test` briefly too.
foreach(target key_decoder renderer dialog)
  add_executable(${target}_fuzz fuzz/${target}_fuzz.cpp)
  target_link_libraries(${target}_fuzz PRIVATE psychotype_core)
  # The strict terminal model of the tests checks what the renderer sends.
  target_include_directories(${target}_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
endforeach()
