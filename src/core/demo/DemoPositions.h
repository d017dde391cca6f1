#pragma once

#include <QtGlobal>

namespace nexavo {

struct DemoPosition
{
    int messageId;
    const char* country;
    const char* address;
    double latitude;
    double longitude;
};

inline constexpr int DemoSpeed = 65;

/// A short drive through each capital.
inline constexpr DemoPosition demoPositions[] = {
    {1, "Ecuador", "Avenida Naciones Unidas, Quito, Ecuador", -0.177015, -78.478745},
    {2, "Ecuador", "Avenue de Los Shyris, Quito, Ecuador", -0.176543, -78.480783},
    {3, "Ecuador", "Av Gaspar de Villarroel, Quito, Ecuador", -0.170116, -78.479893},
    {4, "Ecuador", "Avenue Rio Amazonas, Quito, Ecuador", -0.16943, -78.484463},
    {5, "Ecuador", "Avenida Naciones Unidas, Quito, Ecuador", -0.175674, -78.485654},
    {6, "Ecuador", "Avenida America, Quito, Ecuador", -0.174054, -78.49325},
    {7, "Ecuador", "Avenue De la Republica, Quito, Ecuador", -0.175169, -78.493068},
    {8, "Ecuador", "Avenue Rio Amazonas, Quito, Ecuador", -0.187722, -78.487671},
    {9, "Ecuador", "Avenue Francisco de Orellana, Quito, Ecuador", -0.197378, -78.489259},
    {10, "Ecuador", "Reina Victoria, Quito, Ecuador", -0.198011, -78.487371},
    {11, "Ecuador", "Avenida Cristobal Colon, Quito, Ecuador", -0.201026, -78.488744},
    {21, "México", "Correo Mayor, Centro, Cuauhtémoc, Mexico City, Mexico", 19.430484, -99.130313},
    {22, "México", "República de Uruguay 139(141) Centro, Cuauhtémoc, 06000 Ciudad de México, D.F., Mexico",
     19.429628, -99.130428},
    {23, "México", "Isabel la Católica 59, Centro, Cuauhtémoc, 06000 Ciudad de México, D.F., Mexico",
     19.430511, -99.136717},
    {24, "México", "16 de Septiembre 61, Centro, Cuauhtémoc, 06000 Ciudad de México, D.F., Mexico", 19.432224,
     -99.136468},
    {25, "México", "Eje Central Lázaro Cárdenas, Centro, Cuauhtémoc, 06000 Ciudad de México, D.F., Mexico",
     19.432783, -99.141092},
    {26, "México", " Hidalgo 51 Guerrero, Cuauhtémoc, 06300 Ciudad de México, D.F., Mexico", 19.436114,
     -99.140612},
    {27, "México", "Trujano, Guerrero, Cuauhtémoc, 06300 Ciudad de México, D.F., Mexico", 19.43688,
     -99.143943},
    {28, "México", "Santa Veracruz 48, Guerrero, Cuauhtémoc, 06300 Ciudad de México, D.F., Mexico", 19.437624,
     -99.143729},
    {29, "México", "Sta Veracruz, Guerrero, Cuauhtémoc, Mexico City, Mexico", 19.437226, -99.142103},
    {30, "México", "2 de Abril 32, Guerrero, Cuauhtémoc, 06300 Ciudad de México, D.F., Mexico", 19.438016,
     -99.141865},
    {31, "México", "Allende / República de Cuba, Mexico City, Distrito Federal, Mexico", 19.437398,
     -99.137768},
    {41, "Colombia", "Carrera 5, Bogotá, Cundinamarca, Colombia", 4.6514, -74.0553},
    {42, "Colombia", "Carrera 5 # 69-1 Bogotá, Cundinamarca, Colombia", 4.650945, -74.055632},
    {43, "Colombia", "Calle 69 # 6-99, Bogota - Cundinamarca, Colombia", 4.65177, -74.057023},
    {44, "Colombia", "Carrera 7 # 74-2 Bogotá, Cundinamarca, Colombia", 4.656712, -74.054253},
    {45, "Colombia", "Carrera 4 # 73-1 a 73-99 Bogotá, Cundinamarca, Colombia", 4.655543, -74.052249},
    {46, "Colombia", "Carrera 4 # 75-2 Bogotá, Cundinamarca, Colombia", 4.65685, -74.05161},
    {47, "Colombia", "Calle 76 # 9-2 Bogotá, Cundinamarca, Colombia", 4.659792, -74.054399},
    {48, "Colombia", "Calle 81 # 13-2 Bogotá, Cundinamarca, Colombia", 4.664059, -74.051706},
    {49, "Colombia", "Calle 81 # 13-100 Bogotá, Cundinamarca, Colombia", 4.666691, -74.055943},
    {50, "Colombia", "Calle 79 # 14-2 Bogotá, Cundinamarca, Colombia", 4.66494, -74.05699},
    {51, "Colombia", "Carrera 15 # 79-2 Bogotá, Cundinamarca, Colombia", 4.665282, -74.057727},
    {61, "Venezuela", "Av Los Castaños, Caracas, Venezuela", 10.49881, -66.826327},
    {62, "Venezuela", "Av Del Centro, Caracas, Venezuela", 10.499221, -66.827255},
    {63, "Venezuela", "Avenida Sucre, Caracas, Venezuela", 10.496077, -66.834636},
    {64, "Venezuela", "Avenida 2 Santa Eduvigis, Caracas, Venezuela", 10.497538, -66.84},
    {65, "Venezuela", "Avenida Santa María, Caracas, Venezuela", 10.501378, -66.839593},
    {66, "Venezuela", "Avenida 1 Santa Eduvigis,Caracas, Venezuela", 10.501537, -66.840746},
    {67, "Venezuela", "Transversal 3, Caracas, Venezuela", 10.50103, -66.840869},
    {68, "Venezuela", "Avenida 3, Caracas, Venezuela", 10.501109, -66.843697},
    {69, "Venezuela", "Transversal 5, Caracas, Venezuela", 10.503762, -66.843804},
    {70, "Venezuela", "Avenida 2, Caracas, Venezuela", 10.503704, -66.844732},
    {71, "Venezuela", "Transversal 3, Caracas, Venezuela", 10.501041, -66.8447},
};

} // namespace nexavo
