#pragma once
// Drawing a laid-out equation as the render tool does, for the benchmarks.
class ceqn_editor;

// Draws the editor's laid-out equation on an image of its box and ink (with a
// margin), through the plain walk without reuse.
void draw_laid_out(ceqn_editor& doc);
