// The editor tests' shared fixture, built into this program as well.
#include "tests/editor/editor_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
