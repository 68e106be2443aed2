# vs_layer_headers(TARGET): the library's headers reach the code above it as
# "<layer>/<name>.h" through an include root of the library's own, which holds
# nothing but links to them (build/layers/<layer>/<layer>/). A library sees
# the roots of the libraries it links, so it can include its own layer and
# those below and nothing else; the compiler refuses the rest, "../" and
# "<layer>/../" walks through the root included. The layer is the name of the
# library's folder under src/.
function(vs_layer_headers target)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${layer})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${layer}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  # __FILE__ in a header names it as in the tree, src/<layer>/<name>.h, from
  # the root's absolute path or, through a compiler cache, the relative one.
  file(RELATIVE_PATH from_build ${CMAKE_BINARY_DIR} ${root})
  target_compile_options(${target} PUBLIC -fmacro-prefix-map=${root}/=src/
                                          -fmacro-prefix-map=${from_build}/=src/)
endfunction()
