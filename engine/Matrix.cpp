/*
 * Builds and combines 4x4 matrices, up to the world matrix of a placed quad. The basic helpers
 * fill the caller's matrix and return it; MakePlacedQuadMatrix chains them on column-vector
 * matrices and transposes last.
 */
#include "engine/Matrix.h"

#include <cmath>

Matrix& MakeIdentityMatrix(Matrix& out)
{
    out = Matrix();
    return out;
}

Matrix& MakeTranslationMatrix(Matrix& out, const Vector3& t)
{
    MakeIdentityMatrix(out);
    out[3] = t.x;
    out[7] = t.y;
    out[11] = t.z;
    return out;
}

Matrix& MakeScaleMatrix(Matrix& out, const Vector3& s)
{
    MakeIdentityMatrix(out);
    out[0] = s.x;
    out[5] = s.y;
    return out;
}

Matrix& MultiplyMatrix(Matrix& out, const Matrix& a, const Matrix& b)
{
    // Collected apart, since writing straight into out would overwrite elements still to be read
    // when out is a or b.
    Matrix product;
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.At(i, k) * b.At(k, j);
            product.At(i, j) = sum;
        }
    }
    out = product;
    return out;
}

Matrix& TransposeMatrix(Matrix& out, const Matrix& a)
{
    Matrix transposed;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            transposed.At(j, i) = a.At(i, j);
    out = transposed;
    return out;
}

Matrix MakePlacedQuadMatrix(const Vector3& position, float width, float height, float rotation)
{
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    Matrix turn;
    turn.At(0, 0) = c;
    turn.At(0, 1) = -s;
    turn.At(1, 0) = s;
    turn.At(1, 1) = c;
    Matrix scaling;
    Matrix translation;
    MakeScaleMatrix(scaling, Vector3(width, height, 1.0f));
    MakeTranslationMatrix(translation, position);
    Matrix m;
    // The product applies right to left: scale, turn, move. With width 2 and a quarter turn, (0.5,
    // 0) becomes (1, 0), then (0, 1), then is offset by position.
    MultiplyMatrix(m, translation, turn);
    MultiplyMatrix(m, m, scaling);
    return TransposeMatrix(m, m);
}
