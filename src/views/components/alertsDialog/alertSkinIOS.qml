import Nexavo.Runtime

Picture {
    source: "art/BackGroundAlert"
    stretch: true
}
