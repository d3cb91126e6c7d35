#pragma once
// Whether the equation is being drawn into a metafile picture: rules are then drawn as
// pen lines of the rule's width instead of filled paths. Process-wide, one flag.

namespace vq::platform {
class dc;
}

bool is_drawing_metafile();

// True while drawing into a metafile picture: the device context's own flag or the
// process-wide one.
bool is_drawing_metafile(const vq::platform::dc& dc);

// Sets the flag for its lifetime and restores the previous value afterwards (scopes nest).
class metafile_drawing_scope {
 public:
  metafile_drawing_scope();
  ~metafile_drawing_scope();
  metafile_drawing_scope(const metafile_drawing_scope&) = delete;
  metafile_drawing_scope& operator=(const metafile_drawing_scope&) = delete;

 private:
  bool previous_;
};

// For tests: clears the flag.
void reset_metafile_state();
