#pragma once
// Module geo2: the space geometry paragraphs of the GEOMETRIE folder: the plane through
// three points, the sphere through four, and the intersections of two lines, two planes,
// two spheres and of a plane with a sphere, each beside an oblique drawing of its
// objects (the lines only as text). Each paragraph runs until ESC, which leaves it
// through the error 666.

namespace geo2 {

// Fresh module state: every kept input 0.
void initialize();

// "Ebene durch drei Punkte": point-direction form, coordinate equation, distance from the
// origin and trace points.
void ebene();
// "Kugel durch vier Punkte": centre and squared radius.
void kugel();
// "Schnitt von zwei Geraden": the point, the angle, the distances from the origin.
void schnittpunkt();
// "Schnitt von zwei Ebenen": the line with an exact support point, its distance from the
// origin and the angle between the planes.
void schnittgerade();
// "Schnitt von zwei Kugeln": the circle and its plane.
void schnittebene();
// "Schnitt von Ebene und Kugel": the circle.
void schnittkreis();

}  // namespace geo2
