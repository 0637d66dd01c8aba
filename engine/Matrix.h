// Matrix: the 16-float 4x4 matrix of the object model, stored row by row (element 4 * row + column).
// The helpers build matrices for column vectors; GameObj::UpdateTransform transposes their products into
// the row-vector form the renderer multiplies with (p' = p * M), which is also what the shaders receive.
#pragma once

#include "engine/Vector3.h"

struct Matrix
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& operator[](int i) { return m[i]; }
    const float& operator[](int i) const { return m[i]; }
    float& At(int row, int column) { return m[4 * row + column]; }
    const float& At(int row, int column) const { return m[4 * row + column]; }
};

Matrix& MakeIdentityMatrix(Matrix& out);
// Identity with t in elements 3, 7 and 11 (the fourth column).
Matrix& MakeTranslationMatrix(Matrix& out, const Vector3& t);
// Identity with s.x in element 0 and s.y in element 5; z is never scaled.
Matrix& MakeScaleMatrix(Matrix& out, const Vector3& s);
// out := a * b; out may be a or b.
Matrix& MultiplyMatrix(Matrix& out, const Matrix& a, const Matrix& b);
Matrix& TransposeMatrix(Matrix& out, const Matrix& a);
// The world matrix of a quad, in row-vector form: scaled (width, height), turned about z by rotation
// (radians) about its own centre, then placed at position.
Matrix MakePlacedQuadMatrix(const Vector3& position, float width, float height, float rotation);
